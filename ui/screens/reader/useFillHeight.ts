import { useLayoutEffect, type RefObject } from 'react';

// Room kept under the box, so its bottom edge does not touch the window's.
const BOTTOM_GAP = 16;
const MIN_HEIGHT = 320;

/**
 * Sizes the box to fill the main area's first screen below what stands above it, again whenever
 * the area changes size (the window, or the bars around it on a narrow one).
 */
export function useFillHeight(box: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const element = box.current;
    const area = element?.closest('main');
    if (!element || !area) return;
    const fit = () => {
      const above = element.getBoundingClientRect().top - area.getBoundingClientRect().top + area.scrollTop;
      element.style.setProperty('height', `${Math.max(MIN_HEIGHT, area.clientHeight - above - BOTTOM_GAP)}px`);
    };
    fit();
    const watcher = new ResizeObserver(fit);
    watcher.observe(area);
    return () => watcher.disconnect();
  }, [box]);
}
