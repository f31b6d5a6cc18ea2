interface GridSkeletonProps {
  count?: number;
  className?: string;
}

export function GridSkeleton({ count = 12, className = 'mt-24' }: GridSkeletonProps) {
  return (
    <div className={`poster-grid ${className}`} aria-hidden="true">
      {Array.from({ length: count }, (_, index) => (
        <div key={index} className="grid-skeleton__item">
          <div className="skeleton grid-skeleton__poster" />
          <div className="skeleton grid-skeleton__title" />
          <div className="skeleton grid-skeleton__meta" />
        </div>
      ))}
    </div>
  );
}
