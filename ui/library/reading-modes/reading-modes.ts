import { useSyncExternalStore } from 'react';
import { fieldsOf, own } from '../../host/narrow';

/** How a chapter is laid out: one long strip, or one page at a time in a direction, or two side by side. */
export type ReadingMode = 'strip' | 'rtl' | 'ltr' | 'spread';
/** The global choice; "auto" takes the mode from the title's type. */
export type DefaultReadingMode = 'auto' | 'strip' | 'rtl' | 'ltr';

export interface ReadingModes {
  default: DefaultReadingMode;
  /** The reader's own choice per manga id. */
  titles: Readonly<Record<string, ReadingMode>>;
}

// Kept apart from the library record, whose shape is fixed at its version.
export const READING_MODES_KEY = 'nontaru:reading-modes';

const MODES: readonly ReadingMode[] = ['strip', 'rtl', 'ltr', 'spread'];
const DEFAULTS: readonly DefaultReadingMode[] = ['auto', 'strip', 'rtl', 'ltr'];

const isMode = (value: unknown): value is ReadingMode => MODES.includes(value as ReadingMode);
const isDefault = (value: unknown): value is DefaultReadingMode => DEFAULTS.includes(value as DefaultReadingMode);

export const noReadingModes = (): ReadingModes => ({ default: 'auto', titles: {} });

/** Stored text and backup files are outside input: anything unknown is dropped, never an error. */
export function sanitizeReadingModes(value: unknown): ReadingModes {
  const fields = fieldsOf(value);
  if (!fields) return noReadingModes();
  const chosen = own(fields, 'default');
  const titles = fieldsOf(own(fields, 'titles')) ?? {};
  const kept = Object.keys(titles)
    .map((id) => [id, own(titles, id)] as const)
    .filter((entry): entry is readonly [string, ReadingMode] => entry[0].length > 0 && isMode(entry[1]));
  return { default: isDefault(chosen) ? chosen : 'auto', titles: Object.fromEntries(kept) };
}

/** Nothing to carry: the choices a user who never chose anything has. */
export function holdsNoChoice(modes: ReadingModes): boolean {
  return modes.default === 'auto' && Object.keys(modes.titles).length === 0;
}

/** An import adds what the user has not chosen here; a choice made on this machine stays. */
export function mergeReadingModes(local: ReadingModes, imported: ReadingModes): ReadingModes {
  return {
    default: local.default === 'auto' ? imported.default : local.default,
    titles: { ...imported.titles, ...local.titles },
  };
}

let current: ReadingModes | null = null;
const listeners = new Set<() => void>();

function readStored(): ReadingModes {
  try {
    return sanitizeReadingModes(JSON.parse(localStorage.getItem(READING_MODES_KEY) ?? 'null'));
  } catch {
    return noReadingModes();
  }
}

/** Read from storage on first use; `loadReadingModes` reads it again. */
export function getReadingModes(): ReadingModes {
  current ??= readStored();
  return current;
}

export function loadReadingModes(): void {
  current = readStored();
  notify();
}

export function subscribeReadingModes(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

function notify(): void {
  for (const listener of listeners) listener();
}

function commit(next: ReadingModes): void {
  current = next;
  try {
    localStorage.setItem(READING_MODES_KEY, JSON.stringify(next));
  } catch {
    // Without room the choice holds until the window closes, as a choice not worth an alarm.
  }
  notify();
}

export function setTitleReadingMode(mangaId: string, mode: ReadingMode): void {
  const modes = getReadingModes();
  if (modes.titles[mangaId] === mode) return;
  commit({ ...modes, titles: { ...modes.titles, [mangaId]: mode } });
}

export function setDefaultReadingMode(mode: DefaultReadingMode): void {
  const modes = getReadingModes();
  if (modes.default !== mode) commit({ ...modes, default: mode });
}

/** Merges the member a backup carries; a backup without one changes nothing. */
export function importReadingModes(value: unknown): void {
  if (value === undefined) return;
  const merged = mergeReadingModes(getReadingModes(), sanitizeReadingModes(value));
  if (JSON.stringify(merged) !== JSON.stringify(getReadingModes())) commit(merged);
}

export function useReadingModes(): ReadingModes {
  return useSyncExternalStore(subscribeReadingModes, getReadingModes);
}
