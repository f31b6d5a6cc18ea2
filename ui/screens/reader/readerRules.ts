import type { ChapterEntry } from '../../adapters/catalogue';

/** Scroll quiet before the position is saved. */
export const READ_POSITION_DELAY = 800;
/** The line below the main area's top edge that decides which image is the current one. */
export const READ_POSITION_OFFSET = 80;

export interface Neighbours {
  older: ChapterEntry | null;
  newer: ChapterEntry | null;
  /** Known in the manga's list. */
  listed: boolean;
}

/** The chapters around this one in a newest-first list. */
export function chapterNeighbours(chapters: readonly ChapterEntry[], chapterId: string): Neighbours {
  const index = chapters.findIndex((chapter) => chapter.id === chapterId);
  if (index < 0) return { older: null, newer: null, listed: false };
  return { older: chapters[index + 1] ?? null, newer: chapters[index - 1] ?? null, listed: true };
}

/** The first image whose bottom edge lies below the line, or -1; image bottoms in document order. */
export function currentImageIndex(bottoms: readonly number[], line: number): number {
  return bottoms.findIndex((bottom) => bottom > line);
}

/** The page to store: a chapter read to its last image opens again at its top. */
export function pageToSave(index: number, imageCount: number): number {
  return index === imageCount - 1 ? 0 : index;
}

/** Reached the last third of the strip: time to fetch what the next chapter holds. */
export function prefetchIndex(imageCount: number): number {
  return Math.floor((imageCount * 2) / 3);
}

export type ReaderKey = 'screen-down' | 'screen-up' | 'first' | 'last' | 'older' | 'newer';

const KEYS: Readonly<Record<string, ReaderKey>> = {
  PageDown: 'screen-down',
  PageUp: 'screen-up',
  Home: 'first',
  End: 'last',
  ArrowLeft: 'older',
  '[': 'older',
  ArrowRight: 'newer',
  ']': 'newer',
};

type KeyInput = Pick<KeyboardEvent, 'key' | 'shiftKey' | 'ctrlKey' | 'altKey' | 'metaKey'> & {
  target: EventTarget | null;
};

function isTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.matches('input, textarea, select');
}

/**
 * What a key press asks for in a key table, Space and Shift+Space giving the two actions of
 * `space`; nothing while typing or with a modifier other than Shift.
 */
export function keyOf<T>(table: Readonly<Record<string, T>>, event: KeyInput, space: readonly [T, T]): T | null {
  if (event.ctrlKey || event.altKey || event.metaKey || isTextField(event.target)) return null;
  if (event.key === ' ') return event.shiftKey ? space[1] : space[0];
  return Object.hasOwn(table, event.key) ? (table[event.key] ?? null) : null;
}

/** What a key press asks of the strip. */
export function readerKey(event: KeyInput): ReaderKey | null {
  return keyOf(KEYS, event, ['screen-down', 'screen-up']);
}
