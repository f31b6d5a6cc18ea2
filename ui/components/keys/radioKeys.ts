import { keyAction, type KeyPress, type KeyTable } from './keyTable';

type RadioMove = 'next' | 'previous' | 'first' | 'last';

/** A group of radio buttons is one Tab stop; these keys move the choice inside it. */
export const RADIO_KEYS: KeyTable<RadioMove> = [
  { keys: ['ArrowRight', 'ArrowDown'], shift: false, action: 'next', label: 'pilihan berikutnya' },
  { keys: ['ArrowLeft', 'ArrowUp'], shift: false, action: 'previous', label: 'pilihan sebelumnya' },
  { keys: ['Home'], shift: false, action: 'first', label: 'pilihan pertama' },
  { keys: ['End'], shift: false, action: 'last', label: 'pilihan terakhir' },
];

/** The index a key press moves the choice to, round at either end; null for a key that moves nothing. */
export function radioTarget(press: KeyPress, index: number, count: number): number | null {
  const move = keyAction(RADIO_KEYS, press);
  if (move === null || count === 0) return null;
  if (move === 'first') return 0;
  if (move === 'last') return count - 1;
  return (index + (move === 'next' ? 1 : -1) + count) % count;
}

/** The one radio of a group that Tab reaches: the chosen one, else the first. */
export function radioTabStop(chosen: number): number {
  return chosen < 0 ? 0 : chosen;
}
