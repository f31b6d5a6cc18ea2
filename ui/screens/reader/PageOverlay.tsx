import { useEffect, useState } from 'react';

// Long enough to read the number at a glance, short enough not to sit over the page.
const SHOWN_MS = 1800;

interface PageOverlayProps {
  /** From 0. */
  page: number;
  count: number;
  title: string;
}

/** The page number and the chapter, shown at each page change and fading while the user reads. */
export function PageOverlay({ page, count, title }: PageOverlayProps) {
  const [quietOn, setQuietOn] = useState<number | null>(null);
  useEffect(() => {
    const timer = window.setTimeout(() => setQuietOn(page), SHOWN_MS);
    return () => window.clearTimeout(timer);
  }, [page]);
  return (
    <div className={`reader-overlay${quietOn === page ? ' reader-overlay--quiet' : ''}`}>
      <span className="reader-overlay__page">{`${page + 1} / ${count}`}</span>
      <span className="reader-overlay__title">{title}</span>
    </div>
  );
}
