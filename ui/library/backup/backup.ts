import { openDialog, readFile, saveDialog, writeTextFile } from '../../host';
import { member } from '../../host/narrow';
import { getReadingModes, holdsNoChoice, importReadingModes } from '../reading-modes';
import { sanitizeLibrary } from '../sanitize';
import { exportLibraryText, getLibrary, importLibrary } from '../store';
import type { Library } from '../types';

export const BACKUP_FILTERS = [{ name: 'Backup Sinelaya', extensions: ['json'] }];
export const INVALID_BACKUP = 'File ini bukan backup Sinelaya yang valid.';

/** How much a library holds, anime and manga apart. */
export interface LibraryCounts {
  history: number;
  favorites: number;
  reading: number;
  mangaFavorites: number;
}

export function libraryCounts(library: Library): LibraryCounts {
  return {
    history: library.history.length,
    favorites: library.favorites.length,
    reading: library.reading.length,
    mangaFavorites: library.mangaFavorites.length,
  };
}

/** The date is the UTC one, whatever the local zone. */
export function backupFileName(now: Date): string {
  return `sinelaya-backup-${now.toISOString().slice(0, 10)}.json`;
}

/** The library record, with the reading modes beside its members when the user chose any. */
function backupText(): string {
  const readingModes = getReadingModes();
  if (holdsNoChoice(readingModes)) return exportLibraryText();
  return JSON.stringify({ ...getLibrary(), readingModes }, null, 2);
}

/** The chosen path, or null when the user cancels. */
export async function exportBackup(): Promise<string | null> {
  const path = await saveDialog(BACKUP_FILTERS, backupFileName(new Date()));
  if (path === null) return null;
  await writeTextFile(path, backupText());
  return path;
}

interface Backup {
  record: Library;
  /** Absent in a backup made before they were carried. */
  readingModes: unknown;
}

async function readBackup(path: string): Promise<Backup | null> {
  try {
    // The decoder drops a leading byte-order mark and replaces invalid sequences.
    const parsed: unknown = JSON.parse(new TextDecoder().decode(await readFile(path)));
    const record = sanitizeLibrary(parsed);
    return record && { record, readingModes: member(parsed, 'readingModes') };
  } catch {
    return null;
  }
}

/** Merges the picked file into the library; null when the user cancels. The counts are the file's, not the merged library's. */
export async function importBackup(): Promise<LibraryCounts | null> {
  const path = await openDialog(BACKUP_FILTERS);
  if (path === null) return null;
  const backup = await readBackup(path);
  if (!backup) throw new Error(INVALID_BACKUP);
  importLibrary(backup.record);
  importReadingModes(backup.readingModes);
  return libraryCounts(backup.record);
}
