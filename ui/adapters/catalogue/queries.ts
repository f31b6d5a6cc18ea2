import { queryOptions, skipToken } from '@tanstack/react-query';
import { KEPT_ACROSS_STARTS } from '../../source';
import { MINUTE } from '../common';
import { animeKeys, fetchAnimeList, type AnimeStatus } from '../otakudesu';
import { fetchMovieList, findFallbackEpisode, oploverzKeys } from '../oploverz';
import { findRelatedTitles } from './related';

/** The home page's third list, "movie", comes from the second source. */
export type AnimeListStatus = AnimeStatus | 'movie';

export const animeListQuery = (status: AnimeListStatus, page: number) =>
  queryOptions({
    queryKey: animeKeys.list(status, page),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => (status === 'movie' ? fetchMovieList(page, signal) : fetchAnimeList(status, page, signal)),
    staleTime: 5 * MINUTE,
    // The previous page stays on show while the next page of the same list loads.
    placeholderData: (previous, previousQuery) => (previousQuery?.queryKey[2] === status ? previous : undefined),
  });

export const relatedTitlesQuery = (id: string, title: string | null | undefined) =>
  queryOptions({
    queryKey: animeKeys.related(id),
    queryFn: title ? ({ signal }) => findRelatedTitles(title, id, signal) : skipToken,
    staleTime: 10 * MINUTE,
  });

/** Pass nulls until the user asks for the second source. */
export const fallbackEpisodeQuery = (animeTitle: string | null, episodeNumber: number | null) =>
  queryOptions({
    queryKey: oploverzKeys.fallback(animeTitle ?? '', episodeNumber ?? 0),
    queryFn:
      animeTitle && episodeNumber !== null
        ? ({ signal }) => findFallbackEpisode(animeTitle, episodeNumber, signal)
        : skipToken,
    staleTime: 30 * MINUTE,
    retry: false,
  });
