import { useEffect, type RefObject } from 'react';
import { useNavigate } from 'react-router-dom';
import type { ChapterEntry } from '../../adapters/catalogue';
import { readPath } from '../../adapters/common';
import { holdPage } from './holdPage';
import { readerKey } from './readerRules';

// A screen less a little, so the line read last stays in sight.
const SCREEN_SHARE = 0.9;

/** Keys that move through the strip and between chapters. */
export function useReaderKeys(
  strip: RefObject<HTMLElement | null>,
  older: ChapterEntry | null,
  newer: ChapterEntry | null,
): void {
  const navigate = useNavigate();
  useEffect(() => {
    let releaseHold = () => {};
    const onKey = (event: KeyboardEvent) => {
      // A key a control used already (the arrows inside the mode choice) is not the strip's.
      const action = event.defaultPrevented ? null : readerKey(event);
      const area = strip.current?.closest('main');
      if (action === null || !strip.current || !area) return;
      const behavior = matchMedia('(prefers-reduced-motion: reduce)').matches ? 'auto' : 'smooth';
      const pages = strip.current.querySelectorAll<HTMLElement>('.reader-page');
      const chapter = action === 'older' ? older : action === 'newer' ? newer : null;
      if (action === 'screen-down' || action === 'screen-up') {
        const sign = action === 'screen-down' ? 1 : -1;
        area.scrollBy({ top: sign * area.clientHeight * SCREEN_SHARE, behavior });
      } else if (action === 'first' || action === 'last') {
        // A jump, not a glide: gliding past a long chapter would load every picture on the way.
        const page = pages[action === 'first' ? 0 : pages.length - 1];
        if (page) releaseHold = holdPage(strip.current, page);
      } else if (chapter) {
        navigate(readPath(chapter.id));
      } else {
        return;
      }
      event.preventDefault();
    };
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener('keydown', onKey);
      releaseHold();
    };
  }, [strip, older, newer, navigate]);
}
