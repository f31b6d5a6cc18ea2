import { useQuery } from '@tanstack/react-query';
import { Play, Star } from 'lucide-react';
import { useEffect } from 'react';
import { Link, useParams } from 'react-router-dom';
import { watchPath, episodeLabelOf } from '../../adapters/common';
import { animeDetailQuery, relatedTitlesQuery, type AnimeDetail } from '../../adapters/catalogue';
import { setSeenEpisodeCount, toggleFavorite, useLibrary } from '../../library';
import { AnimeCard } from '../../components/AnimeCard';
import { EpisodeGrid } from '../../components/EpisodeGrid';
import { GenreChips } from '../../components/GenreChips';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { FavoriteButton } from '../../components/FavoriteButton';
import { QueryView } from '../../components/QueryView';
import { Synopsis, TitleHero, TitleHeroPlaceholder } from '../../components/TitleHero';
import { animeByline, animeFacts, mainAction, watchedCount } from './animeFacts';
import './anime.css';

export function AnimeDetailPage() {
  const { animeId = '' } = useParams();
  const detail = useQuery(animeDetailQuery(animeId));

  // Looking at the anime is what clears its new-episode badge.
  const episodeCount = detail.data?.episodes.length;
  const detailId = detail.data?.id;
  useEffect(() => {
    if (detailId !== undefined && episodeCount !== undefined) setSeenEpisodeCount(detailId, episodeCount);
  }, [detailId, episodeCount, detail.dataUpdatedAt]);

  return (
    <QueryView query={detail} placeholder={<TitleHeroPlaceholder factLines={2} />}>
      {(data) => <AnimeDetailView detail={data} />}
    </QueryView>
  );
}

function AnimeDetailView({ detail }: { detail: AnimeDetail }) {
  const library = useLibrary();
  const related = useQuery(relatedTitlesQuery(detail.id, detail.title));
  const watched = new Set(library.watchedEpisodeIds);
  const action = mainAction(detail, library);
  const newest = detail.episodes[0];
  const isFavorite = library.favorites.some((favorite) => favorite.animeId === detail.id);
  const count = watchedCount(detail, watched);
  const total = detail.episodes.length;
  const current = library.history.find((entry) => entry.animeId === detail.id)?.episodeId ?? null;
  const byline = animeByline(detail);

  return (
    <div className="anime-page">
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
              onToggle={() => toggleFavorite(detail.id, detail.title, detail.posterUrl, total, null)}
            />
          </div>
        </TitleHero>
      </HeroBackdrop>

      <div className={`detail-body${detail.synopsis.length > 0 ? '' : ' detail-body--single'}`}>
        {detail.synopsis.length > 0 ? <Synopsis paragraphs={detail.synopsis} /> : null}
        <section className="anime-episodes">
          <div className="detail-list__head">
            <h2 className="section-title">Daftar episode</h2>
            {total > 0 ? <span className="detail-list__count">{`${count} dari ${total} ditonton`}</span> : null}
          </div>
          {total > 0 ? (
            <div
              role="progressbar"
              aria-label="Episode ditonton"
              aria-valuemin={0}
              aria-valuemax={total}
              aria-valuenow={count}
              className="anime-episodes__bar"
            >
              <span style={{ width: `${(count / total) * 100}%` }} />
            </div>
          ) : null}
          <div className="mt-16">
            {total === 0 ? (
              <p className="detail-list__empty">Belum ada episode.</p>
            ) : (
              <EpisodeGrid episodes={detail.episodes} watched={watched} currentId={current} />
            )}
          </div>
        </section>
      </div>

      {related.data && related.data.length > 0 ? (
        <section className="anime-related">
          <h2 className="section-title">Anime terkait</h2>
          <div className="poster-grid mt-16">
            {related.data.map((anime) => (
              <AnimeCard key={anime.id} anime={anime} />
            ))}
          </div>
        </section>
      ) : null}
    </div>
  );
}
