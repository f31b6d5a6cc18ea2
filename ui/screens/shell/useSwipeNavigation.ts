import { useEffect, type RefObject } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import { matchesMedia, NARROW_QUERY } from './useMediaQuery';
import { startsAwayFromEdges, swipeNavigation, touchBelongsToContent } from './swipe';

interface TouchStart {
  x: number;
  y: number;
  time: number;
}

/** One-finger horizontal swipes on the main area move between the bottom-bar pages. */
export function useSwipeNavigation(areaRef: RefObject<HTMLElement | null>): void {
  const navigate = useNavigate();
  const { pathname } = useLocation();

  useEffect(() => {
    const area = areaRef.current;
    if (!area) return undefined;
    let start: TouchStart | null = null;

    const onStart = (event: TouchEvent) => {
      start = null;
      const touch = event.touches[0];
      if (event.touches.length !== 1 || !touch || !matchesMedia(NARROW_QUERY)) return;
      if (!startsAwayFromEdges(touch.clientX, window.innerWidth)) return;
      const target = event.target instanceof Element ? event.target : null;
      if (touchBelongsToContent(target, area)) return;
      start = { x: touch.clientX, y: touch.clientY, time: event.timeStamp };
    };
    const onEnd = (event: TouchEvent) => {
      const touch = event.changedTouches[0];
      if (!start || !touch) return;
      const move = {
        dx: touch.clientX - start.x,
        dy: touch.clientY - start.y,
        durationMs: event.timeStamp - start.time,
      };
      start = null;
      const target = swipeNavigation(pathname, move);
      if (target) void navigate(target.to, { state: { swipe: target.swipe } });
    };
    const onCancel = () => {
      start = null;
    };

    area.addEventListener('touchstart', onStart, { passive: true });
    area.addEventListener('touchend', onEnd, { passive: true });
    area.addEventListener('touchcancel', onCancel, { passive: true });
    return () => {
      area.removeEventListener('touchstart', onStart);
      area.removeEventListener('touchend', onEnd);
      area.removeEventListener('touchcancel', onCancel);
    };
  }, [areaRef, navigate, pathname]);
}
