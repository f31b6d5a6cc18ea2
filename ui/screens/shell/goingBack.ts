// The ways back through the window's history besides the navigation: Alt with an arrow key, the
// mouse's side buttons (taken by the host, which alone tells them apart) and, on a narrow title
// page, the top bar's back button.
import { matchPath } from 'react-router-dom';
import { PAGE_ROUTES } from '../routes';
import { navItemOf } from './navigation';

export type HistoryStep = -1 | 1;

interface KeyPress {
  key: string;
  altKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
}

/** Alt+← goes back and Alt+→ forward, as in a browser; with any other modifier they are something else. */
export function historyKeyStep(press: KeyPress): HistoryStep | null {
  if (!press.altKey || press.ctrlKey || press.metaKey || press.shiftKey) return null;
  if (press.key === 'ArrowLeft') return -1;
  return press.key === 'ArrowRight' ? 1 : null;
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
