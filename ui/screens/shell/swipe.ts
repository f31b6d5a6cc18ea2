import { bottomBarNeighbour } from './navigation';
import type { SwipeDirection } from './transition';

export const SWIPE_EDGE_PX = 24;
const SWIPE_MAX_MS = 700;
const SWIPE_MIN_PX = 70;

/** Touches near the window edges belong to the system's own edge gestures. */
export function startsAwayFromEdges(x: number, windowWidth: number): boolean {
  return x > SWIPE_EDGE_PX && x < windowWidth - SWIPE_EDGE_PX;
}

export interface SwipeMove {
  dx: number;
  dy: number;
  durationMs: number;
}

export function isSwipe({ dx, dy, durationMs }: SwipeMove): boolean {
  return durationMs < SWIPE_MAX_MS && Math.abs(dx) >= SWIPE_MIN_PX && Math.abs(dx) >= 2 * Math.abs(dy);
}

export interface SwipeNavigation {
  to: string;
  swipe: SwipeDirection;
}

/** Where a finished gesture on `path` leads: leftwards opens the next bottom-bar page. */
export function swipeNavigation(path: string, move: SwipeMove): SwipeNavigation | null {
  if (!isSwipe(move)) return null;
  const swipe: SwipeDirection = move.dx < 0 ? 'next' : 'previous';
  const to = bottomBarNeighbour(path, swipe);
  return to === null ? null : { to, swipe };
}

const SWIPE_BLOCKING_TAGS = new Set(['INPUT', 'TEXTAREA', 'VIDEO', 'IFRAME', 'DIALOG']);

function scrollsSideways(element: Element): boolean {
  const overflowX = getComputedStyle(element).overflowX;
  return (overflowX === 'auto' || overflowX === 'scroll') && element.scrollWidth > element.clientWidth;
}

/** A sideways row, a field, a player or a dialog keeps the gesture for itself. */
export function touchBelongsToContent(target: Element | null, mainArea: Element): boolean {
  for (let element = target; element && element !== mainArea; element = element.parentElement) {
    if (SWIPE_BLOCKING_TAGS.has(element.tagName) || scrollsSideways(element)) return true;
  }
  return false;
}
