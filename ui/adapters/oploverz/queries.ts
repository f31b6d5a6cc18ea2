import { queryOptions, skipToken } from '@tanstack/react-query';
import { MINUTE } from '../common';
import { fetchMovieDetail, fetchMovieStreams } from './movies';

/** Keys of the second source's own cache entries; its movie list shares the anime list keys. */
export const oploverzKeys = {
  movie: (slug: string) => ['oploverz', 'movie', slug],
  streams: (episodeUrl: string) => ['oploverz', 'streams', episodeUrl],
  fallback: (animeTitle: string, episodeNumber: number) => ['oploverz', 'fallback', animeTitle, String(episodeNumber)],
};

export const movieDetailQuery = (slug: string) =>
  queryOptions({
    queryKey: oploverzKeys.movie(slug),
    queryFn: ({ signal }) => fetchMovieDetail(slug, signal),
    staleTime: 10 * MINUTE,
  });

/** Pass null until the user starts the movie. */
export const movieStreamsQuery = (episodeUrl: string | null) =>
  queryOptions({
    queryKey: oploverzKeys.streams(episodeUrl ?? ''),
    queryFn: episodeUrl ? ({ signal }) => fetchMovieStreams(episodeUrl, signal) : skipToken,
    staleTime: 30 * MINUTE,
    retry: false,
  });
