// The ways back through the window's history besides the navigation: Alt with an arrow key, the
// mouse's side buttons (taken by the host, which alone tells them apart) and, on a narrow title
// page, the top bar's back button.
import { matchPath } from 'react-router-dom';
import { keyAction, type KeyPress, type KeyTable } from '../../components/keys/keyTable';
import { PAGE_ROUTES } from '../routes';
import { navItemOf } from './navigation';

export type HistoryStep = -1 | 1;

/** Alt+← goes back and Alt+→ forward, as in a browser; with any other modifier they are something else. */
export const HISTORY_KEYS: KeyTable<'back' | 'forward'> = [
  { keys: ['ArrowLeft'], alt: true, shift: false, action: 'back', label: 'halaman sebelumnya' },
  { keys: ['ArrowRight'], alt: true, shift: false, action: 'forward', label: 'halaman berikutnya' },
];

const STEPS: Readonly<Record<'back' | 'forward', HistoryStep>> = { back: -1, forward: 1 };

export function historyKeyStep(press: KeyPress): HistoryStep | null {
  const action = keyAction(HISTORY_KEYS, press);
  return action === null ? null : STEPS[action];
}

/** The router keeps the entry's place in the window's history; the first entry has nothing behind it. */
export function historyIndex(state: unknown): number {
  const idx: unknown = typeof state === 'object' && state !== null ? Reflect.get(state, 'idx') : undefined;
  return typeof idx === 'number' ? idx : 0;
}

/** Where a title page's back button leads when nothing is behind it: the list the title belongs to. Null for other pages. */
export function titleListPath(pathname: string): string | null {
  const title = PAGE_ROUTES.find((route) => route.titlePage && matchPath(`/${route.path}`, pathname));
  return title ? navItemOf(title.nav).to : null;
}
