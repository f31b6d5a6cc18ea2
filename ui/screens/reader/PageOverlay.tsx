import { useEffect, useState } from 'react';

// Long enough to read the number at a glance, short enough not to sit over the page.
const SHOWN_MS = 1800;

interface PageOverlayProps {
  /** From 0. */
  page: number;
  /** The last page shown with it, in a spread. */
  last?: number;
  count: number;
  title: string;
}

/** The page number and the chapter, shown at each page change and fading while the user reads. */
export function PageOverlay({ page, last = page, count, title }: PageOverlayProps) {
  const [quietOn, setQuietOn] = useState<number | null>(null);
  useEffect(() => {
    const timer = window.setTimeout(() => setQuietOn(page), SHOWN_MS);
    return () => window.clearTimeout(timer);
  }, [page]);
  const pages = last > page ? `${page + 1}–${last + 1}` : `${page + 1}`;
  // Held at the bottom of the main area while the reader is in view, clear of the window's bars.
  return (
    <div className="reader-overlay-anchor">
      <div className={`reader-overlay${quietOn === page ? ' reader-overlay--quiet' : ''}`}>
        <span className="reader-overlay__page">{`${pages} / ${count}`}</span>
        <span className="reader-overlay__title">{title}</span>
      </div>
    </div>
  );
}
