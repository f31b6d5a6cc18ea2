import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';

const MAX_SCALE = 4;
const DOUBLE_CLICK_SCALE = 2;
const WHEEL_STEP = 1.25;

interface ScrollTarget {
  left: number;
  top: number;
}

/** The scroll that keeps the point under the pointer in place when the scale changes. */
function anchoredScroll(box: HTMLElement, ratio: number, clientX: number, clientY: number): ScrollTarget {
  const rect = box.getBoundingClientRect();
  const x = clientX - rect.left;
  const y = clientY - rect.top;
  return { left: (box.scrollLeft + x) * ratio - x, top: (box.scrollTop + y) * ratio - y };
}

const clampScale = (scale: number) => Math.min(MAX_SCALE, Math.max(1, scale));

interface Zoom {
  scale: number;
  /** Double click: back to the fit, or twice the fit at the point clicked. */
  toggleAt: (clientX: number, clientY: number) => void;
  reset: () => void;
}

/**
 * Zoom of a paged view inside its box (the window's pinch zoom stays as it is): Ctrl+wheel steps
 * it, a double click toggles it, and the point under the pointer stays where it was.
 */
export function usePageZoom(box: RefObject<HTMLElement | null>): Zoom {
  const [scale, setScale] = useState(1);
  const pendingScroll = useRef<ScrollTarget | null>(null);

  useLayoutEffect(() => {
    const target = pendingScroll.current;
    pendingScroll.current = null;
    if (target) box.current?.scrollTo(target);
  }, [box, scale]);

  useEffect(() => {
    const element = box.current;
    if (!element) return;
    // Not passive: the wheel with Ctrl zooms the page instead of scrolling it.
    const onWheel = (event: WheelEvent) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      const next = clampScale(scale * (event.deltaY < 0 ? WHEEL_STEP : 1 / WHEEL_STEP));
      if (next === scale) return;
      pendingScroll.current = anchoredScroll(element, next / scale, event.clientX, event.clientY);
      setScale(next);
    };
    element.addEventListener('wheel', onWheel, { passive: false });
    return () => element.removeEventListener('wheel', onWheel);
  }, [box, scale]);

  const toggleAt = (clientX: number, clientY: number) => {
    const element = box.current;
    const next = scale > 1 ? 1 : DOUBLE_CLICK_SCALE;
    if (element) pendingScroll.current = anchoredScroll(element, next / scale, clientX, clientY);
    setScale(next);
  };
  return { scale, toggleAt, reset: () => setScale(1) };
}
