import { openDialog, readFile, saveDialog, writeTextFile } from '../../host';
import { member } from '../../host/narrow';
import { autoplayNext, setAutoplayNext } from '../autoplay-next';
import { sanitizeLibrary } from '../sanitize';
import { getShelves, importShelves, sanitizeShelves, type ShelfRecord } from '../shelves';
import { getLibrary, importLibrary } from '../store';
import type { Library } from '../types';
import { OVERSIZED_BACKUP, exceedsBounds } from './bounds';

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

/**
 * The library record with the shelves and the player's next-episode choice beside it: an older
 * Sinelaya reads the record and passes over them.
 */
export function backupText(): string {
  return JSON.stringify({ ...getLibrary(), shelves: getShelves(), autoplayNext: autoplayNext() }, null, 2);
}

/** The chosen path, or null when the user cancels. */
export async function exportBackup(): Promise<string | null> {
  const path = await saveDialog(BACKUP_FILTERS, backupFileName(new Date()));
  if (path === null) return null;
  await writeTextFile(path, backupText());
  return path;
}

/** Lets the window draw a frame between the steps of an import. */
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function parsedFile(path: string): Promise<unknown> {
  let bytes: Uint8Array;
  try {
    bytes = await readFile(path);
  } catch {
    throw new Error(INVALID_BACKUP);
  }
  await nextTask();
  try {
    // The decoder drops a leading byte-order mark and replaces invalid sequences.
    return JSON.parse(new TextDecoder().decode(bytes)) as unknown;
  } catch {
    throw new Error(INVALID_BACKUP);
  }
}

interface Backup {
  library: Library;
  /** Null for a backup made before shelves, or one whose shelves cannot be read: it imports as before. */
  shelves: ShelfRecord | null;
  /** The next-episode choice as the file has it; anything but true or false leaves the setting alone. */
  autoplayNext: unknown;
}

/** The file as a record: refused whole when it holds more than a real library, before any entry is read. */
async function readBackup(path: string): Promise<Backup> {
  const value = await parsedFile(path);
  if (exceedsBounds(value)) throw new Error(OVERSIZED_BACKUP);
  await nextTask();
  const library = sanitizeLibrary(value);
  if (!library) throw new Error(INVALID_BACKUP);
  await nextTask();
  return { library, shelves: sanitizeShelves(member(value, 'shelves')), autoplayNext: member(value, 'autoplayNext') };
}

/** Merges the picked file into the library; null when the user cancels. The counts are the file's, not the merged library's. */
export async function importBackup(): Promise<LibraryCounts | null> {
  const path = await openDialog(BACKUP_FILTERS);
  if (path === null) return null;
  const backup = await readBackup(path);
  importLibrary(backup.library);
  if (backup.shelves) importShelves(backup.shelves);
  // A file from before the choice existed leaves it as it is.
  if (typeof backup.autoplayNext === 'boolean') setAutoplayNext(backup.autoplayNext);
  return libraryCounts(backup.library);
}
