import { dropKeptCatalogue } from '../source';
import { mergeLibraries } from './merge';
import { sanitizeLibrary } from './sanitize';
import { emptyLibrary, type Library } from './types';

const STORAGE_KEY = 'nontaru:library';
const IMPORT_NOT_STORED = 'Penyimpanan perangkat penuh, jadi backup ini tidak bisa digabung.';

let current: Library = emptyLibrary();
// True while the last commit could not be stored; the next successful commit stores everything.
let unsaved = false;
const listeners = new Set<() => void>();

export function getLibrary(): Library {
  return current;
}

export function subscribeLibrary(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** Whether the record in memory holds changes that local storage refused (it is full). */
export function isLibraryUnsaved(): boolean {
  return unsaved;
}

function notify(): void {
  for (const listener of listeners) listener();
}

function write(text: string): boolean {
  try {
    localStorage.setItem(STORAGE_KEY, text);
    return true;
  } catch {
    return false;
  }
}

/** The kept catalogue is only a head start for the next launch: the library goes before it. */
function store(record: Library): boolean {
  const text = JSON.stringify(record);
  if (write(text)) return true;
  dropKeptCatalogue();
  return write(text);
}

function storedValue(): unknown {
  try {
    return JSON.parse(localStorage.getItem(STORAGE_KEY) ?? 'null');
  } catch {
    return null;
  }
}

/** Once at start. Anything unreadable gives the empty record; the stored text stays until the next commit. */
export function loadLibrary(): void {
  current = sanitizeLibrary(storedValue()) ?? emptyLibrary();
  unsaved = false;
}

/**
 * The one path for changes. A refused write keeps the change in memory and on screen, and raises
 * the unsaved flag so the user learns of it, instead of screens silently showing the old record.
 */
export function commitLibrary(next: Library): void {
  current = next;
  unsaved = !store(next);
  notify();
}

export function exportLibraryText(): string {
  return JSON.stringify(current, null, 2);
}

/** All or nothing: a merge that cannot be stored is refused and the library stays as it was. */
export function importLibrary(imported: Library): void {
  const merged = mergeLibraries(current, imported);
  if (!store(merged)) throw new Error(IMPORT_NOT_STORED);
  current = merged;
  unsaved = false;
  notify();
}
