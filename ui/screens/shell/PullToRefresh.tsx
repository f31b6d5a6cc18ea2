import { useQueryClient } from '@tanstack/react-query';
import { RefreshCw } from 'lucide-react';
import { useEffect, useRef, useState, type RefObject } from 'react';
import { PULL_TRIGGER_PX, pullDistance, pullIndicatorLook, refreshAtLeast, releaseRefreshes } from './pull';

interface PullState {
  distance: number;
  pulling: boolean;
  refreshing: boolean;
}

const AT_REST: PullState = { distance: 0, pulling: false, refreshing: false };

/** Pull-down on the top of the main area refetches every query in use. */
export function PullToRefresh({ areaRef }: { areaRef: RefObject<HTMLElement | null> }) {
  const queryClient = useQueryClient();
  const [pull, setPull] = useState<PullState>(AT_REST);
  const refreshing = useRef(false);

  useEffect(() => {
    const area = areaRef.current;
    if (!area) return undefined;
    let start: { x: number; y: number } | null = null;
    let distance = 0;

    const abandon = () => {
      start = null;
      distance = 0;
      setPull(AT_REST);
    };
    const onStart = (event: TouchEvent) => {
      const touch = event.touches[0];
      if (event.touches.length !== 1 || !touch || area.scrollTop > 0 || refreshing.current) {
        if (start) abandon();
        return;
      }
      start = { x: touch.clientX, y: touch.clientY };
      distance = 0;
    };
    const onMove = (event: TouchEvent) => {
      const touch = event.touches[0];
      if (!start) return;
      if (event.touches.length !== 1 || !touch) return abandon();
      const next = pullDistance(touch.clientX - start.x, touch.clientY - start.y, distance);
      if (next === null) return abandon();
      distance = next;
      setPull({ distance, pulling: true, refreshing: false });
    };
    const onEnd = () => {
      if (!start) return;
      if (!releaseRefreshes(distance)) return abandon();
      start = null;
      distance = 0;
      refreshing.current = true;
      setPull({ distance: PULL_TRIGGER_PX, pulling: false, refreshing: true });
      void refreshAtLeast(() => queryClient.refetchQueries({ type: 'active' })).then(() => {
        refreshing.current = false;
        setPull(AT_REST);
      });
    };

    area.addEventListener('touchstart', onStart, { passive: true });
    area.addEventListener('touchmove', onMove, { passive: true });
    area.addEventListener('touchend', onEnd, { passive: true });
    area.addEventListener('touchcancel', abandon, { passive: true });
    return () => {
      area.removeEventListener('touchstart', onStart);
      area.removeEventListener('touchmove', onMove);
      area.removeEventListener('touchend', onEnd);
      area.removeEventListener('touchcancel', abandon);
    };
  }, [areaRef, queryClient]);

  const look = pullIndicatorLook(pull.distance);
  return (
    <div className="pull-holder">
      <div
        className={`pull-badge${pull.pulling ? ' is-pulling' : ''}${pull.refreshing ? ' is-refreshing' : ''}`}
        style={{ transform: `translateY(${look.offsetPx}px)`, opacity: look.opacity }}
        {...(pull.refreshing ? { role: 'status', 'aria-label': 'Menyegarkan' } : { 'aria-hidden': true })}
      >
        <RefreshCw
          className="pull-icon"
          size={18}
          style={pull.refreshing ? undefined : { transform: `rotate(${look.rotationDeg}deg)` }}
        />
      </div>
    </div>
  );
}
