import { Fragment } from 'react';

interface ProgressStripProps {
  current: number | null;
  progress: { position: number; duration: number } | null;
  hasNext?: boolean;
  className?: string;
}

export function progressPercent(progress: { position: number; duration: number } | null): number {
  return progress ? Math.min(100, Math.round((progress.position / progress.duration) * 100)) : 0;
}

export function ProgressStrip({ current, progress, hasNext = false, className = '' }: ProgressStripProps) {
  const numbers = current === null ? [] : [current - 2, current - 1, current].filter((number) => number >= 1);
  const percent = progressPercent(progress);
  return (
    <div className={`progress-strip ${className}`} aria-hidden="true">
      {numbers.map((number, index) => (
        <Fragment key={number}>
          {index > 0 ? <span className="progress-strip__join" /> : null}
          <span className={`progress-strip__box${number === current ? ' progress-strip__box--current' : ''}`}>
            {number}
          </span>
        </Fragment>
      ))}
      <span className="progress-strip__bar">
        <span className="progress-strip__fill route-fill" style={{ width: `${percent}%` }} />
      </span>
      {hasNext && current !== null ? (
        <span className="progress-strip__box progress-strip__box--next">{current + 1}</span>
      ) : null}
    </div>
  );
}
