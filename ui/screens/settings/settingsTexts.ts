import type { Choice } from '../../components/ChoiceChips';
import type { LibraryCounts } from '../../library/backup';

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

// Manga get a sentence of their own, left out while there are none, so the anime sentence reads as
// it always has.
const hasManga = (counts: LibraryCounts) => counts.reading > 0 || counts.mangaFavorites > 0;

export function importedText(counts: LibraryCounts): string {
  const anime = `Backup digabung: ${counts.history} riwayat dan ${counts.favorites} favorit dari file.`;
  return hasManga(counts) ? `${anime} Komik: ${counts.reading} riwayat dan ${counts.mangaFavorites} favorit.` : anime;
}

/** Dialog and file-system failures arrive as plain texts, which are not worth showing as they are. */
export function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : GENERIC_FILE_FAILURE;
}

export function libraryCountText(counts: LibraryCounts): string {
  const anime = `Saat ini: ${counts.history} anime di riwayat, ${counts.favorites} favorit.`;
  return hasManga(counts) ? `${anime} Komik: ${counts.reading} di riwayat, ${counts.mangaFavorites} favorit.` : anime;
}
