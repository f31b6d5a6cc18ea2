import { hostLibraryCopy, type LibraryCopy } from '../host';
import { dropKeptCatalogue } from '../source';
import { copyWriter, readStamped, stampedText } from './durable-copy';
import { mergeLibraries } from './merge';
import { sanitizeLibrary } from './sanitize';
import { emptyLibrary, type Library } from './types';

const STORAGE_KEY = 'nontaru:library';
// When the stored record was committed, to tell it from the host's copy: whichever is newer wins at start.
const SAVED_AT_KEY = 'nontaru:library-saved-at';
const IMPORT_NOT_STORED = 'Penyimpanan perangkat penuh, jadi backup ini tidak bisa digabung.';

let current: Library = emptyLibrary();
let savedAt = 0;
// True while the last commit could not be stored (locally, or in the host's copy); the next
// successful commit stores everything.
let unsaved = false;
let copyUnsaved = false;
const listeners = new Set<() => void>();
let keepCopy: ((text: string) => void) | null = null;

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
  return unsaved || copyUnsaved;
}

function notify(): void {
  for (const listener of listeners) listener();
}

function write(text: string, stamp: number): boolean {
  try {
    localStorage.setItem(STORAGE_KEY, text);
    localStorage.setItem(SAVED_AT_KEY, String(stamp));
    return true;
  } catch {
    return false;
  }
}

/**
 * The kept catalogue is only a head start for the next launch: the library goes before it. The
 * host's copy is written whatever local storage says, since local storage may fail later, unheard.
 */
function store(record: Library): boolean {
  savedAt = Math.max(Date.now(), savedAt + 1);
  keepCopy?.(stampedText({ savedAt, library: record }));
  const text = JSON.stringify(record);
  if (write(text, savedAt)) return true;
  dropKeptCatalogue();
  return write(text, savedAt);
}

function storedValue(): unknown {
  try {
    return JSON.parse(localStorage.getItem(STORAGE_KEY) ?? 'null');
  } catch {
    return null;
  }
}

/**
 * Once at start. Anything unreadable gives the empty record; the stored text stays until the next
 * commit. Where the host keeps a copy, a newer one (local storage lost the last changes) replaces
 * the record as soon as it is read, unless the user changed something first.
 */
export function loadLibrary(): void {
  current = sanitizeLibrary(storedValue()) ?? emptyLibrary();
  savedAt = Number(localStorage.getItem(SAVED_AT_KEY)) || 0;
  unsaved = false;
  copyUnsaved = false;
  const copy = hostLibraryCopy();
  keepCopy = copy && copyWriter(copy.keep, settleCopy);
  if (copy) void adoptNewerCopy(copy);
}

function settleCopy(kept: boolean): void {
  if (copyUnsaved === !kept) return;
  copyUnsaved = !kept;
  notify();
}

async function adoptNewerCopy(copy: LibraryCopy): Promise<void> {
  const loadedAt = savedAt;
  const kept = readStamped(await copy.read().catch(() => null));
  if (savedAt !== loadedAt) return;
  if (kept && kept.savedAt > savedAt) {
    current = kept.library;
    savedAt = kept.savedAt;
    unsaved = !write(JSON.stringify(current), savedAt);
    notify();
  } else if (!kept || kept.savedAt < savedAt) {
    // A copy that fell behind (or none yet) catches up with the record.
    keepCopy?.(stampedText({ savedAt, library: current }));
  }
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
