import { useQueryClient } from '@tanstack/react-query';
import { useEffect, type RefObject } from 'react';
import { mangaChapterQuery } from '../../adapters/catalogue';
import { prefetchIndex } from './readerRules';

/** Fetches the newer chapter's page list once a page of the strip's last third comes into view. */
export function usePrefetchNext(strip: RefObject<HTMLElement | null>, nextId: string | null): void {
  const client = useQueryClient();
  useEffect(() => {
    const area = strip.current?.closest('main');
    if (nextId === null || !strip.current || !area) return;
    const pages = [...strip.current.querySelectorAll<HTMLElement>('.reader-page')];
    // Every page of the last third is watched, so a jump over the first of them counts too.
    const watcher = new IntersectionObserver(
      (entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        watcher.disconnect();
        void client.prefetchQuery(mangaChapterQuery(nextId));
      },
      { root: area },
    );
    for (const page of pages.slice(prefetchIndex(pages.length))) watcher.observe(page);
    return () => watcher.disconnect();
  }, [strip, nextId, client]);
}
