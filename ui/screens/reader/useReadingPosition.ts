import { useEffect, type RefObject } from 'react';
import { getLibrary, saveReadingPage } from '../../library';
import { holdPage } from './holdPage';
import { READ_POSITION_DELAY, READ_POSITION_OFFSET, currentImageIndex, pageToSave } from './readerRules';

const pages = (strip: HTMLElement) => [...strip.querySelectorAll<HTMLElement>('.reader-page')];

/** Opens the chapter at its saved page, and saves the page reached after each scroll pause. */
export function useReadingPosition(
  strip: RefObject<HTMLElement | null>,
  chapterId: string,
  ready: boolean,
  saving: boolean,
): void {
  useEffect(() => {
    const area = strip.current?.closest('main');
    if (!ready || !strip.current || !area) return;
    const element = strip.current;
    const saved = getLibrary().reading.find((entry) => entry.chapterId === chapterId)?.page ?? 0;
    const target = saved > 0 ? pages(element)[saved] : undefined;
    if (!target) {
      area.scrollTo({ top: 0 });
      return;
    }
    return holdPage(element, target);
  }, [strip, chapterId, ready]);

  useEffect(() => {
    const area = strip.current?.closest('main');
    if (!saving || !strip.current || !area) return;
    const element = strip.current;
    let timer: number | undefined;
    const save = () => {
      const line = area.getBoundingClientRect().top + READ_POSITION_OFFSET;
      const all = pages(element);
      const index = currentImageIndex(
        all.map((page) => page.getBoundingClientRect().bottom),
        line,
      );
      if (index >= 0) saveReadingPage(chapterId, pageToSave(index, all.length));
    };
    const schedule = () => {
      window.clearTimeout(timer);
      timer = window.setTimeout(save, READ_POSITION_DELAY);
    };
    area.addEventListener('scroll', schedule, { passive: true });
    return () => {
      window.clearTimeout(timer);
      area.removeEventListener('scroll', schedule);
    };
  }, [strip, chapterId, saving]);
}
