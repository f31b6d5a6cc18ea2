import { useRef } from 'react';
import type { ChapterEntry, ChapterPages } from '../../adapters/catalogue';
import { PageImage } from './PageImage';
import { PageOverlay } from './PageOverlay';
import { usePrefetchNext } from './usePrefetchNext';
import { useReaderKeys } from './useReaderKeys';
import { useReadingPosition } from './useReadingPosition';
import { useStripPage } from './useStripPage';

/** What a layout of a chapter's pages is given. */
export interface PagesProps {
  chapterId: string;
  pages: ChapterPages;
  title: string;
  /** The position is saved only for a chapter in the reading list. */
  saving: boolean;
  older: ChapterEntry | null;
  newer: ChapterEntry | null;
}

/** The chapter's pages one under the other, scrolled through. */
export function StripPages({ chapterId, pages, title, saving, older, newer }: PagesProps) {
  const strip = useRef<HTMLDivElement>(null);
  useReadingPosition(strip, chapterId, true, saving);
  useReaderKeys(strip, older, newer);
  usePrefetchNext(strip, newer?.id ?? null);
  const page = useStripPage(strip, pages.images.length);
  return (
    <>
      <div ref={strip} className="reader__strip">
        {pages.images.map((src, index) => (
          <PageImage key={src + index} src={src} fallback={pages.imageFallbacks[index] ?? null} index={index} />
        ))}
      </div>
      <PageOverlay page={page} count={pages.images.length} title={title} />
    </>
  );
}
