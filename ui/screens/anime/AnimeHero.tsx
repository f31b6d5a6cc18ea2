import { Play, Star } from 'lucide-react';
import { Link } from 'react-router-dom';
import { watchPath, episodeLabelOf } from '../../adapters/common';
import type { AnimeDetail } from '../../adapters/catalogue';
import { toggleFavorite, type Library } from '../../library';
import { GenreChips } from '../../components/GenreChips';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { FavoriteButton } from '../../components/FavoriteButton';
import { TitleHero } from '../../components/TitleHero';
import { animeByline, animeFacts, mainAction } from './animeFacts';

/** The anime's poster and facts, with the ways to start watching and the favourite toggle. */
export function AnimeHero({ detail, library }: { detail: AnimeDetail; library: Library }) {
  const action = mainAction(detail, library);
  const newest = detail.episodes[0];
  const isFavorite = library.favorites.some((favorite) => favorite.animeId === detail.id);
  const byline = animeByline(detail);
  return (
    <HeroBackdrop src={detail.posterUrl}>
      <TitleHero title={detail.title} posterUrl={detail.posterUrl}>
        {detail.japaneseTitle ? <p className="anime-hero__japanese">{detail.japaneseTitle}</p> : null}
        <div className="anime-hero__facts">
          {detail.score ? (
            <span className="anime-hero__score">
              <Star size={14} fill="currentColor" aria-label="Skor" role="img" /> {detail.score}
            </span>
          ) : null}
          {animeFacts(detail).map((fact) => (
            <span key={fact} className="anime-hero__fact">
              {fact}
            </span>
          ))}
        </div>
        {byline ? <p className="anime-hero__byline">{byline}</p> : null}
        {detail.genres.length > 0 ? <GenreChips genres={detail.genres} className="genre-chips mt-16" /> : null}
        <div className="title-hero__actions">
          {action ? (
            <Link to={watchPath(action.episodeId)} className="btn btn-primary">
              <Play size={16} fill="currentColor" aria-hidden="true" /> {action.label}
            </Link>
          ) : null}
          {newest && newest.id !== action?.episodeId ? (
            <Link to={watchPath(newest.id)} className="btn btn-secondary">
              Terbaru: Ep {episodeLabelOf(newest.title)}
            </Link>
          ) : null}
          <FavoriteButton
            isFavorite={isFavorite}
            onToggle={() => toggleFavorite(detail.id, detail.title, detail.posterUrl, detail.episodes.length, null)}
          />
        </div>
      </TitleHero>
    </HeroBackdrop>
  );
}
