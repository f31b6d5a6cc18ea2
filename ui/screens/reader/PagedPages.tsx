import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { mangaChapterQuery } from '../../adapters/catalogue';
import { readPath } from '../../adapters/common';
import { getLibrary, saveReadingPage } from '../../library';
import type { ReadingMode } from '../../library/reading-modes';
import { PageImage } from './PageImage';
import { PageOverlay } from './PageOverlay';
import type { PagesProps } from './StripPages';
import {
  clickTurn,
  pageViews,
  pagedKey,
  shapeOf,
  viewOfPage,
  viewToSave,
  WIDE_WINDOW,
  type PagedKey,
  type Shape,
} from './pagedRules';
import { READ_POSITION_DELAY, prefetchIndex } from './readerRules';
import { directionOf } from './readingMode';
import { useMediaQuery } from './useMediaQuery';
import { useFillHeight } from './useFillHeight';
import { usePageZoom } from './usePageZoom';

// Pages fetched around the one shown, so a turn finds its picture decoded.
const AHEAD = 3;
const BEHIND = 1;
// A click waits this long for a second one, which zooms instead of turning.
const DOUBLE_CLICK_MS = 250;

interface PagedPagesProps extends PagesProps {
  mode: Exclude<ReadingMode, 'strip'>;
}

function savedPage(chapterId: string): number {
  return getLibrary().reading.find((entry) => entry.chapterId === chapterId)?.page ?? 0;
}

function slotClass(shown: readonly number[], index: number): string {
  if (shown.length < 2) return 'reader-paged__slot';
  return `reader-paged__slot reader-paged__slot--${index === shown[0] ? 'lead' : 'follow'}`;
}

/** A chapter a page (or a spread) at a time, turned by keys and side clicks in the reading direction. */
export function PagedPages({ chapterId, pages, mode, title, saving, older, newer }: PagedPagesProps) {
  const count = pages.images.length;
  const direction = directionOf(mode);
  const wide = useMediaQuery(WIDE_WINDOW);
  const [shapes, setShapes] = useState<readonly Shape[]>(() => pages.images.map(() => null));
  const [page, setPage] = useState(() => Math.min(savedPage(chapterId), Math.max(0, count - 1)));
  const box = useRef<HTMLDivElement>(null);
  const zoom = usePageZoom(box);
  useFillHeight(box);
  const navigate = useNavigate();
  const client = useQueryClient();

  const views = useMemo(() => pageViews(shapes, mode === 'spread' && wide), [shapes, mode, wide]);
  const viewIndex = viewOfPage(views, page);
  const shown = views[viewIndex] ?? [];

  const turn = useCallback(
    (action: PagedKey) => {
      const target =
        action === 'forward'
          ? views[viewIndex + 1]
          : action === 'back'
            ? views[viewIndex - 1]
            : action === 'first'
              ? views[0]
              : action === 'last'
                ? views.at(-1)
                : undefined;
      const chapter = action === 'older' ? older : action === 'newer' || action === 'forward' ? newer : null;
      if (target?.[0] !== undefined) {
        zoom.reset();
        setPage(target[0]);
      } else if (chapter) {
        navigate(readPath(chapter.id));
      }
    },
    [views, viewIndex, older, newer, zoom, navigate],
  );

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      // A key a control used already (the arrows inside the mode choice) turns no page.
      const action = event.defaultPrevented ? null : pagedKey(event, direction);
      if (action === null) return;
      event.preventDefault();
      turn(action);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [direction, turn]);

  // Saved after a pause in turning, and at once on leaving, so the last page's turn to the next chapter counts.
  const toSave = viewToSave(shown, count);
  const pendingSave = useRef<(() => void) | null>(null);
  useEffect(() => {
    if (!saving) return;
    const save = () => {
      pendingSave.current = null;
      saveReadingPage(chapterId, toSave);
    };
    pendingSave.current = save;
    const timer = window.setTimeout(save, READ_POSITION_DELAY);
    return () => window.clearTimeout(timer);
  }, [chapterId, toSave, saving]);
  useEffect(() => () => pendingSave.current?.(), []);

  const reachedLastThird = newer !== null && page >= prefetchIndex(count);
  useEffect(() => {
    if (reachedLastThird && newer) void client.prefetchQuery(mangaChapterQuery(newer.id));
  }, [reachedLastThird, newer, client]);

  const pendingClick = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(pendingClick.current), []);
  const onClick = (event: MouseEvent<HTMLDivElement>) => {
    if (zoom.scale > 1 || event.detail > 1) return;
    const rect = event.currentTarget.getBoundingClientRect();
    const action = clickTurn(event.clientX - rect.left, rect.width, direction);
    if (action === null) return;
    pendingClick.current = window.setTimeout(() => turn(action), DOUBLE_CLICK_MS);
  };
  const onDoubleClick = (event: MouseEvent<HTMLDivElement>) => {
    window.clearTimeout(pendingClick.current);
    zoom.toggleAt(event.clientX, event.clientY);
  };

  const first = shown[0] ?? 0;
  return (
    <>
      <div
        ref={box}
        className={`reader-paged reader-paged--${direction}${zoom.scale > 1 ? ' reader-paged--zoomed' : ''}`}
        onClick={onClick}
        onDoubleClick={onDoubleClick}
      >
        <div
          className={`reader-paged__view${shown.length > 1 ? ' reader-paged__view--spread' : ''}`}
          style={zoom.scale > 1 ? { width: `${zoom.scale * 100}%`, height: `${zoom.scale * 100}%` } : undefined}
        >
          {pages.images.map((src, index) => (
            <div key={src + index} className={slotClass(shown, index)} hidden={!shown.includes(index)}>
              <PageImage
                src={src}
                fallback={pages.imageFallbacks[index] ?? null}
                index={index}
                eager={index >= first - BEHIND && index <= first + AHEAD}
                onSize={(width, height) =>
                  setShapes((known) => known.map((shape, at) => (at === index ? shapeOf(width, height) : shape)))
                }
              />
            </div>
          ))}
        </div>
      </div>
      <PageOverlay page={first} last={shown.at(-1) ?? first} count={count} title={title} />
    </>
  );
}
