import { useQuery } from '@tanstack/react-query';
import { Play } from 'lucide-react';
import { useParams } from 'react-router-dom';
import { movieId } from '../../adapters/common';
import { genresQuery, movieDetailQuery, type MovieDetail } from '../../adapters/catalogue';
import { Synopsis, TitleHero } from '../../components/TitleHero';
import { toggleFavorite, useLibrary } from '../../library';
import { GenreChips } from '../../components/GenreChips';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { FavoriteButton } from '../../components/FavoriteButton';
import { QueryView } from '../../components/QueryView';
import { MoviePlayer } from './MoviePlayer';
import { movieFacts, shownGenres, studioLine } from './movieRules';
import { useMoviePlayer } from './useMoviePlayer';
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
  const player = useMoviePlayer(id, movie, library.preferredQuality);
  const isFavorite = library.favorites.some((favorite) => favorite.animeId === id);
  const seenBefore = library.history.some((entry) => entry.animeId === id);
  const facts = movieFacts(movie.info);
  const studio = studioLine(movie.info);
  const genresShown = shownGenres(movie.genres, genres.data);

  return (
    <div className="movie-page">
      {player.started ? <MoviePlayer movie={movie} player={player} /> : null}
      <HeroBackdrop src={movie.posterUrl} flush={!player.started}>
        <TitleHero title={movie.title} posterUrl={movie.posterUrl}>
          {facts ? <p className="movie-facts">{facts}</p> : null}
          {studio ? <p className="movie-studio">{studio}</p> : null}
          {genresShown.length > 0 ? <GenreChips genres={genresShown} className="genre-chips movie-genres" /> : null}
          <div className="title-hero__actions">
            {movie.episodeUrl && !player.started ? (
              <button type="button" className="btn btn-primary" onClick={player.start}>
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
      {movie.synopsis.length > 0 ? <Synopsis paragraphs={movie.synopsis} className="movie-synopsis" /> : null}
    </div>
  );
}
