import { isInModal, isTextEntry, keyAction, type KeyPress, type KeyTable } from '../../components/keys/keyTable';

export type Direction = 'rtl' | 'ltr';
export type PagedKey = 'forward' | 'back' | 'first' | 'last' | 'older' | 'newer';

// Keys that mean the same whichever way the pages turn.
const ALONG: KeyTable<PagedKey> = [
  { keys: [' ', 'PageDown', 'ArrowDown'], shift: false, action: 'forward', label: 'halaman berikutnya' },
  { keys: [' '], shift: true, action: 'back', label: 'halaman sebelumnya' },
  { keys: ['PageUp', 'ArrowUp'], action: 'back', label: 'halaman sebelumnya' },
  { keys: ['Home'], action: 'first', label: 'halaman pertama' },
  { keys: ['End'], action: 'last', label: 'halaman terakhir' },
  { keys: ['['], action: 'older', label: 'bab sebelumnya' },
  { keys: [']'], action: 'newer', label: 'bab berikutnya' },
];

/** The keys of the paged modes; the side arrows follow the reading direction. */
export const PAGED_KEYS: Readonly<Record<Direction, KeyTable<PagedKey>>> = {
  rtl: [
    { keys: ['ArrowLeft'], action: 'forward', label: 'halaman berikutnya' },
    { keys: ['ArrowRight'], action: 'back', label: 'halaman sebelumnya' },
    ...ALONG,
  ],
  ltr: [
    { keys: ['ArrowRight'], action: 'forward', label: 'halaman berikutnya' },
    { keys: ['ArrowLeft'], action: 'back', label: 'halaman sebelumnya' },
    ...ALONG,
  ],
};

/** What a key press asks of the paged reader; nothing while typing or inside a modal dialog. */
export function pagedKey(event: KeyPress & { target: EventTarget | null }, direction: Direction): PagedKey | null {
  if (isTextEntry(event.target) || isInModal(event.target)) return null;
  return keyAction(PAGED_KEYS[direction], event);
}

/** A click on the side thirds turns a page; the side the next page lies on goes forward. */
export function clickTurn(x: number, width: number, direction: Direction): 'forward' | 'back' | null {
  const third = x < width / 3 ? 'left' : x > (width * 2) / 3 ? 'right' : null;
  if (third === null) return null;
  return (third === 'left') === (direction === 'rtl') ? 'forward' : 'back';
}

/** A picture's shape once its size is known. */
export type Shape = 'tall' | 'wide' | null;

export function shapeOf(width: number, height: number): Shape {
  return width > height ? 'wide' : 'tall';
}

/**
 * The page indices shown together, in reading order. In a spread two tall pages pair up; a wide
 * page is a spread of its own and stands alone. A page of unknown shape counts as tall.
 */
export function pageViews(shapes: readonly Shape[], paired: boolean): number[][] {
  const alone = (index: number | undefined) => index === undefined || shapes[index] === 'wide';
  const views: number[][] = [];
  shapes.forEach((_, index) => {
    const last = views.at(-1);
    if (paired && last?.length === 1 && !alone(last[0]) && !alone(index)) last.push(index);
    else views.push([index]);
  });
  return views;
}

/** The view that shows a page; the first for a page beyond the chapter. */
export function viewOfPage(views: readonly number[][], page: number): number {
  return Math.max(
    0,
    views.findIndex((view) => view.includes(page)),
  );
}

/** A spread fits a window wider than tall with room for two pages. */
export const WIDE_WINDOW = '(min-width: 800px) and (min-aspect-ratio: 1/1)';

/** The page to store for a view: its first, or 0 once the chapter's last page is in sight. */
export function viewToSave(view: readonly number[], imageCount: number): number {
  return view.includes(imageCount - 1) ? 0 : (view[0] ?? 0);
}
