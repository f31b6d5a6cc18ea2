import { HOME_REDIRECTS } from '../routes';
import { isNavigationPath } from './navigation';

function isRedirect(path: string): boolean {
  return HOME_REDIRECTS.some((segment) => path === `/${segment}`);
}

export type PageEntrance = 'page-from-right' | 'page-from-left' | 'page-fade';
export type SwipeDirection = 'next' | 'previous';

export interface PathChange {
  previousPath: string;
  path: string;
  swipe: SwipeDirection | null;
  /** The change went back or forward through the history. */
  throughHistory: boolean;
}

export function pageEntrance(change: PathChange): PageEntrance {
  if (change.swipe === 'next') return 'page-from-right';
  if (change.swipe === 'previous') return 'page-from-left';
  if (isNavigationPath(change.previousPath) && isNavigationPath(change.path)) return 'page-fade';
  if (change.throughHistory) return 'page-from-left';
  return 'page-from-right';
}

/** The `swipe` field of a navigation's state, read from whatever the history holds. */
export function swipeOf(state: unknown): SwipeDirection | null {
  if (typeof state !== 'object' || state === null || !('swipe' in state)) return null;
  return state.swipe === 'next' || state.swipe === 'previous' ? state.swipe : null;
}

export interface ShownPage {
  path: string;
  entrance: PageEntrance | null;
  /** The path of the last page drawn before this one; null while none was. */
  previousPage: string | null;
}

export function firstPage(path: string): ShownPage {
  return { path, entrance: null, previousPage: null };
}

/** The page shown after a path change; a redirect in between counts as no page at all. */
export function nextPage(
  shown: ShownPage,
  path: string,
  swipe: SwipeDirection | null,
  throughHistory: boolean,
): ShownPage {
  const previousPage = isRedirect(shown.path) ? shown.previousPage : shown.path;
  const entrance =
    previousPage === null ? null : pageEntrance({ previousPath: previousPage, path, swipe, throughHistory });
  return { path, entrance, previousPage };
}
