import { Link } from 'react-router-dom';
import { pagePath, type AnimeListItem, dayColor } from '../adapters/common';
import { EpisodeBadge } from './EpisodeBadge';
import { PosterImage } from './PosterImage';

interface AnimeCardProps {
  anime: AnimeListItem;
  badge?: string;
}

export function AnimeCard({ anime, badge }: AnimeCardProps) {
  const meta = [anime.releaseDay, anime.latestReleaseDate].filter((value): value is string => Boolean(value));
  const colour = anime.releaseDay ? dayColor(anime.releaseDay) : undefined;
  return (
    <Link to={pagePath(anime.id)} className="anime-card poster-lift">
      <div className="anime-card__poster">
        <PosterImage src={anime.posterUrl} title={anime.title} decorative />
        {anime.latestEpisode !== null ? (
          <EpisodeBadge episode={anime.latestEpisode} className="anime-card__badge" />
        ) : null}
        {badge ? <span className="anime-card__tag">{badge}</span> : null}
      </div>
      <p className="anime-card__title">{anime.title}</p>
      {meta.length > 0 ? (
        <p className="anime-card__meta">
          {colour ? <span className="anime-card__day" style={{ background: colour }} aria-hidden="true" /> : null}
          {meta.join(' · ')}
        </p>
      ) : null}
    </Link>
  );
}
