import type { ChapterEntry } from '../../adapters/catalogue';
import { isInModal, keyAction, type KeyTable } from '../../components/keys/keyTable';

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

export const READER_KEYS: KeyTable<ReaderKey> = [
  { keys: [' ', 'PageDown'], shift: false, action: 'screen-down', label: 'satu layar ke bawah' },
  { keys: [' '], shift: true, action: 'screen-up', label: 'satu layar ke atas' },
  { keys: ['PageUp'], action: 'screen-up', label: 'satu layar ke atas' },
  { keys: ['Home'], action: 'first', label: 'halaman pertama' },
  { keys: ['End'], action: 'last', label: 'halaman terakhir' },
  { keys: ['ArrowLeft', '['], action: 'older', label: 'bab sebelumnya' },
  { keys: ['ArrowRight', ']'], action: 'newer', label: 'bab berikutnya' },
];

type KeyInput = Pick<KeyboardEvent, 'key' | 'shiftKey' | 'ctrlKey' | 'altKey' | 'metaKey'> & {
  target: EventTarget | null;
};

function isTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.matches('input, textarea, select');
}

/** What a key press asks of the reader; nothing while typing or with a modifier other than Shift. */
export function readerKey(event: KeyInput): ReaderKey | null {
  if (isTextField(event.target) || isInModal(event.target)) return null;
  return keyAction(READER_KEYS, event);
}
