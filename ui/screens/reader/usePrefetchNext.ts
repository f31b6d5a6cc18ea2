import { useQueryClient } from '@tanstack/react-query';
import { useEffect, type RefObject } from 'react';
import { mangaChapterQuery } from '../../adapters/komiku';
import { prefetchIndex } from './readerRules';

/** Fetches the newer chapter's page list once the last third of the strip comes into view. */
export function usePrefetchNext(strip: RefObject<HTMLElement | null>, nextId: string | null): void {
  const client = useQueryClient();
  useEffect(() => {
    const area = strip.current?.closest('main');
    if (nextId === null || !strip.current || !area) return;
    const pages = strip.current.querySelectorAll<HTMLElement>('.reader-page');
    const mark = pages[prefetchIndex(pages.length)];
    if (!mark) return;
    const watcher = new IntersectionObserver(
      ([entry]) => {
        // In view, or already scrolled past (a chapter reopened far down).
        if (!entry || (!entry.isIntersecting && entry.boundingClientRect.top > (entry.rootBounds?.top ?? 0))) return;
        watcher.disconnect();
        void client.prefetchQuery(mangaChapterQuery(nextId));
      },
      { root: area },
    );
    watcher.observe(mark);
    return () => watcher.disconnect();
  }, [strip, nextId, client]);
}
