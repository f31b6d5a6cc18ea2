import { useQuery } from '@tanstack/react-query';
import { Play } from 'lucide-react';
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { movieId } from '../../adapters/common';
import {
  genresQuery,
  movieDetailQuery,
  movieStreamsQuery,
  preferredStreamIndex,
  type MovieDetail,
} from '../../adapters/catalogue';
import { FramePlayer } from '../../components/player/FramePlayer';
import { HostChips } from '../../components/player/HostChips';
import { PlayerBox, PlayerMessage } from '../../components/player/PlayerBox';
import { usePlaybackFailure } from '../../components/player/usePlaybackFailure';
import { VideoPlayer } from '../../components/player/VideoPlayer';
import { TitleHero } from '../../components/TitleHero';
import { recordEpisodeWatched, toggleFavorite, useLibrary } from '../../library';
import { ErrorBox } from '../../components/ErrorBox';
import { GenreChips } from '../../components/GenreChips';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { FavoriteButton } from '../../components/FavoriteButton';
import { QueryView } from '../../components/QueryView';
import { MISSING_COMPONENT_TEXT } from '../../components/player/messages';
import { movieFacts, selectedStream, shownGenres, studioLine } from './movieRules';
import './movie.css';

export function MoviePage() {
  const { slug = '' } = useParams();
  const movie = useQuery(movieDetailQuery(slug));
  return (
    <QueryView query={movie} placeholder={<div className="skeleton movie-placeholder" aria-hidden="true" />}>
      {(data) => <MovieView slug={slug} movie={data} />}
    </QueryView>
  );
}

function MovieView({ slug, movie }: { slug: string; movie: MovieDetail }) {
  const id = movieId(slug);
  const library = useLibrary();
  const genres = useQuery(genresQuery());
  const [started, setStarted] = useState(false);
  // The host the user picked; until then the one nearest the preferred quality.
  const [picked, setPicked] = useState<number | null>(null);
  const streams = useQuery(movieStreamsQuery(started ? movie.episodeUrl : null));
  const playingIndex = picked ?? preferredStreamIndex(streams.data ?? [], library.preferredQuality);
  const { unplayable, missingComponent, onVideoError, clearErrors } = usePlaybackFailure(() => void streams.refetch());

  const isFavorite = library.favorites.some((favorite) => favorite.animeId === id);
  const seenBefore = library.history.some((entry) => entry.animeId === id);
  const facts = movieFacts(movie.info);
  const studio = studioLine(movie.info);
  const genresShown = shownGenres(movie.genres, genres.data);

  const start = () => {
    setStarted(true);
    recordEpisodeWatched(id, movie.title, movie.posterUrl, id, 'Movie');
  };

  const box = () => {
    if (streams.isPending) return <PlayerMessage>Memuat pemutar…</PlayerMessage>;
    if (streams.isError)
      return (
        <div className="player-box__failure">
          <ErrorBox message={streams.error.message} onRetry={() => void streams.refetch()} className="" />
        </div>
      );
    const stream = selectedStream(streams.data, playingIndex);
    if (unplayable)
      return (
        <div className="player-box__failure">
          <PlayerMessage>Video tidak bisa diputar. Coba server lain.</PlayerMessage>
          {missingComponent ? <p className="player-box__hint">{MISSING_COMPONENT_TEXT}</p> : null}
        </div>
      );
    if (stream?.source.kind === 'video')
      return (
        <VideoPlayer
          // The list fetched again after an error gives a fresh element even at the same address.
          key={streams.dataUpdatedAt}
          url={stream.source.url}
          episodeId={id}
          nextEpisodeId={null}
          onError={onVideoError}
        />
      );
    return stream ? <FramePlayer url={stream.source.url} title={movie.title} /> : null;
  };

  return (
    <div className="movie-page">
      {started ? (
        <section aria-label="Pemutar">
          <PlayerBox>{box()}</PlayerBox>
          {streams.data && streams.data.length > 1 ? (
            <div className="movie-servers">
              <span className="movie-servers__label">Server</span>
              <HostChips
                streams={streams.data.map((stream) => ({ url: stream.embedUrl, quality: stream.quality }))}
                selected={playingIndex}
                onSelect={(index) => {
                  clearErrors();
                  setPicked(index);
                }}
              />
            </div>
          ) : null}
          <p className="movie-source">Diputar dari oploverz.</p>
        </section>
      ) : null}
      <HeroBackdrop src={movie.posterUrl} flush={!started}>
        <TitleHero title={movie.title} posterUrl={movie.posterUrl}>
          {facts ? <p className="movie-facts">{facts}</p> : null}
          {studio ? <p className="movie-studio">{studio}</p> : null}
          {genresShown.length > 0 ? <GenreChips genres={genresShown} className="genre-chips movie-genres" /> : null}
          <div className="movie-actions">
            {movie.episodeUrl && !started ? (
              <button type="button" className="btn btn-primary" onClick={start}>
                <Play size={16} fill="currentColor" aria-hidden="true" /> {seenBefore ? 'Tonton lagi' : 'Tonton movie'}
              </button>
            ) : null}
            <FavoriteButton
              isFavorite={isFavorite}
              onToggle={() => toggleFavorite(id, movie.title, movie.posterUrl, null, null)}
            />
          </div>
          {movie.episodeUrl ? null : <p className="movie-missing">Video movie ini belum tersedia.</p>}
        </TitleHero>
      </HeroBackdrop>
      {movie.synopsis.length > 0 ? (
        <section className="movie-synopsis">
          <h2 className="section-title">Sinopsis</h2>
          <div className="movie-synopsis__text">
            {movie.synopsis.map((paragraph, index) => (
              <p key={index}>{paragraph}</p>
            ))}
          </div>
        </section>
      ) : null}
    </div>
  );
}
