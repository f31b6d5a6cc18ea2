import { Link } from 'react-router-dom';
import type { MangaSummary } from '../adapters/catalogue';
import { mangaPath } from '../adapters/common';
import { PosterImage } from './PosterImage';

interface MangaCardProps {
  manga: Pick<MangaSummary, 'id' | 'title' | 'posterUrl' | 'type' | 'latestChapter' | 'updated'>;
  badge?: string;
}

/** A manga's poster card; the site's list covers are wide, so the 3:4 box crops them from the centre. */
export function MangaCard({ manga, badge }: MangaCardProps) {
  const meta = [manga.latestChapter, manga.updated].filter((value): value is string => Boolean(value));
  return (
    <Link to={mangaPath(manga.id)} className="anime-card manga-card poster-lift">
      <div className="anime-card__poster">
        <PosterImage src={manga.posterUrl} title={manga.title} decorative />
        {manga.type ? <span className="manga-card__type">{manga.type}</span> : null}
        {badge ? <span className="anime-card__tag">{badge}</span> : null}
      </div>
      <p className="anime-card__title">{manga.title}</p>
      {meta.length > 0 ? <p className="anime-card__meta manga-card__meta">{meta.join(' · ')}</p> : null}
    </Link>
  );
}
