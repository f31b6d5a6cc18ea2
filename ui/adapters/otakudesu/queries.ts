import { queryOptions, skipToken } from '@tanstack/react-query';
import { KEPT_ACROSS_STARTS } from '../../source';
import { MINUTE } from '../common';
import { fetchAnimeDetail, fetchEpisode } from './anime';
import { fetchGenrePage, fetchGenres, fetchHome, fetchSchedule, searchAnime } from './catalogue';
import type { StreamServer } from './records';
import { resolveStream } from './stream';

/** Every anime key, under one root as the manga keys are, so a prefix reaches all of them. */
export const animeKeys = {
  all: () => ['anime'],
  home: () => ['anime', 'home'],
  schedule: () => ['anime', 'schedule'],
  list: (status: string, page: number) => ['anime', 'list', status, String(page)],
  search: (text: string) => ['anime', 'search', text],
  genres: () => ['anime', 'genres'],
  genrePage: (genreId: string, page: number) => ['anime', 'genre', genreId, String(page)],
  detail: (id: string) => ['anime', 'detail', id],
  related: (id: string) => ['anime', 'related', id],
  episode: (id: string) => ['anime', 'episode', id],
  stream: (token: string) => ['anime', 'stream', token],
};

export const homeQuery = () =>
  queryOptions({
    queryKey: animeKeys.home(),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => fetchHome(signal),
    staleTime: 5 * MINUTE,
  });

export const scheduleQuery = () =>
  queryOptions({
    queryKey: animeKeys.schedule(),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => fetchSchedule(signal),
    staleTime: 60 * MINUTE,
  });

export const animeSearchQuery = (text: string) =>
  queryOptions({
    queryKey: animeKeys.search(text),
    queryFn: ({ signal }) => searchAnime(text, signal),
    staleTime: 10 * MINUTE,
    enabled: text !== '',
  });

export const genresQuery = () =>
  queryOptions({
    queryKey: animeKeys.genres(),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => fetchGenres(signal),
    staleTime: 24 * 60 * MINUTE,
  });

export const genrePageQuery = (genreId: string, page: number) =>
  queryOptions({
    queryKey: animeKeys.genrePage(genreId, page),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => fetchGenrePage(genreId, page, signal),
    staleTime: 10 * MINUTE,
    placeholderData: (previous, previousQuery) => (previousQuery?.queryKey[2] === genreId ? previous : undefined),
  });

/** Shared by every page showing an anime and by the release watcher; waits while the id is absent. */
export const animeDetailQuery = (id: string | null | undefined) =>
  queryOptions({
    queryKey: animeKeys.detail(id ?? ''),
    meta: KEPT_ACROSS_STARTS,
    queryFn: id ? ({ signal }) => fetchAnimeDetail(id, signal) : skipToken,
    staleTime: 10 * MINUTE,
  });

export const episodeQuery = (id: string) =>
  queryOptions({
    queryKey: animeKeys.episode(id),
    queryFn: ({ signal }) => fetchEpisode(id, signal),
    staleTime: 30 * MINUTE,
  });

/** Runs only while a server is chosen; a failed player is the user's cue to pick another, not to retry. */
export const streamQuery = (server: StreamServer | null) =>
  queryOptions({
    queryKey: animeKeys.stream(server?.token ?? ''),
    queryFn: server ? ({ signal }) => resolveStream(server, signal) : skipToken,
    staleTime: 30 * MINUTE,
    retry: false,
  });
