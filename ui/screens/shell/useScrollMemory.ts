import { useEffect, useLayoutEffect, useRef, type RefObject } from 'react';
import { useLocation, useNavigationType } from 'react-router-dom';
import { animationFrames, entryScroll, restoreScroll } from './scrollRestore';

/** Remembers the main area's offset per history entry and brings it back on back and forward. */
export function useScrollMemory(areaRef: RefObject<HTMLElement | null>): void {
  const { key, pathname } = useLocation();
  const navigationType = useNavigationType();
  const offsets = useRef(new Map<string, number>());
  const currentKey = useRef(key);
  const shownPath = useRef(pathname);

  useEffect(() => {
    const area = areaRef.current;
    if (!area) return undefined;
    const remember = () => offsets.current.set(currentKey.current, area.scrollTop);
    area.addEventListener('scroll', remember, { passive: true });
    return () => area.removeEventListener('scroll', remember);
  }, [areaRef]);

  useLayoutEffect(() => {
    const area = areaRef.current;
    currentKey.current = key;
    const pathChanged = shownPath.current !== pathname;
    shownPath.current = pathname;
    if (!area) return undefined;
    const action = entryScroll(navigationType === 'POP', offsets.current.get(key), pathChanged);
    if (action.kind === 'restore') return restoreScroll(area, action.offset, animationFrames);
    if (action.kind === 'top') area.scrollTop = 0;
    return undefined;
    // The entry key alone decides; the path and navigation type change together with it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key, areaRef]);
}
