interface EpisodeBadgeProps {
  episode: number | string;
  className?: string;
}

export function EpisodeBadge({ episode, className = '' }: EpisodeBadgeProps) {
  return (
    <span className={`episode-badge ${className}`}>
      <span className="episode-badge__ep">EP</span>
      <span className="episode-badge__value">{episode}</span>
    </span>
  );
}
