import { useEffect, useState, type RefObject } from 'react';
import { READ_POSITION_OFFSET } from './readerRules';

/**
 * The strip's page under the reading line, followed through intersections rather than scroll
 * events: the band is the line itself, so each crossing reports once.
 */
export function useStripPage(strip: RefObject<HTMLElement | null>, count: number): number {
  const [page, setPage] = useState(0);
  useEffect(() => {
    const area = strip.current?.closest('main');
    if (!strip.current || !area) return;
    const pages = [...strip.current.querySelectorAll<HTMLElement>('.reader-page')];
    const crossing = new Set<number>();
    const watcher = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          const index = pages.indexOf(entry.target as HTMLElement);
          if (entry.isIntersecting) crossing.add(index);
          else crossing.delete(index);
        }
        if (crossing.size > 0) setPage(Math.min(...crossing));
      },
      { root: area, rootMargin: `-${READ_POSITION_OFFSET}px 0px -70% 0px` },
    );
    for (const page of pages) watcher.observe(page);
    return () => watcher.disconnect();
  }, [strip, count]);
  return page;
}
