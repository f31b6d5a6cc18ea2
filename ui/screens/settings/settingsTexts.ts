import type { Choice } from '../../components/ChoiceChips';
import type { ImportCounts } from '../../library/backup';

export const QUALITY_OPTIONS: readonly Choice<number | null>[] = [
  { value: null, label: 'Otomatis (tertinggi)' },
  { value: 720, label: '720p' },
  { value: 480, label: '480p' },
  { value: 360, label: '360p (hemat kuota)' },
];

export const GENERIC_FILE_FAILURE = 'Terjadi kesalahan saat memproses file.';

/** Where the export went; a content address names no folder worth showing. */
export function exportedText(path: string): string {
  return path.startsWith('content://') ? 'Backup tersimpan di folder yang kamu pilih.' : `Backup tersimpan di ${path}`;
}

export function importedText(counts: ImportCounts): string {
  return `Backup digabung: ${counts.history} riwayat dan ${counts.favorites} favorit dari file.`;
}

/** Dialog and file-system failures arrive as plain texts, which are not worth showing as they are. */
export function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : GENERIC_FILE_FAILURE;
}

export function libraryCountText(historyCount: number, favoriteCount: number): string {
  return `Saat ini: ${historyCount} anime di riwayat, ${favoriteCount} favorit.`;
}
