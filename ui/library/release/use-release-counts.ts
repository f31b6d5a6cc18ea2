import { useQueries, type UseQueryOptions, type UseQueryResult } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import { mangaDetailQuery, type MangaDetail, type AnimeDetail, animeDetailQuery } from '../../adapters/catalogue';
import { movieSlugOf } from '../../adapters/common';
import { MAX_FAVORITES_PER_KIND } from '../bounds';
import { setSeenCountOf } from '../favorites';
import { favoritesOf, type Kind } from '../kinds';
import { useLibrary } from '../use-library';
import { requestGate, type Gate } from './request-gate';
import { firstCountsKey, tallyReleases, type Watched } from './tally';

export const ANIME_POLL_INTERVAL = 1_800_000;
export const MANGA_POLL_INTERVAL = 1_800_000;

/**
 * The watcher's requests to one site: a few at a time, a library of tens of favourites at once, a
 * far larger one spread so that the largest a backup may bring is polled once per interval.
 */
function siteGate(interval: number): Gate {
  return requestGate({ inFlight: 3, burst: 60, spacingMs: interval / MAX_FAVORITES_PER_KIND });
}

/** The detail query with its fetch passed through the site's gate; the cache entry stays the pages' own. */
function gated<T>(options: UseQueryOptions<T, Error, T, string[]>, gate: Gate): UseQueryOptions<T, Error, T, string[]> {
  const { queryFn } = options;
  if (typeof queryFn !== 'function') return options;
  return { ...options, queryFn: (context) => gate(() => Promise.resolve(queryFn(context)), context.signal) };
}

/** Polling goes on while the window is hidden too; the cache's freshness rules still apply. */
function polled(polling: boolean, interval: number) {
  return { refetchInterval: polling ? interval : false, refetchIntervalInBackground: polling } as const;
}

function uniqueIds(watched: readonly Watched[]): string[] {
  return [...new Set(watched.map((favorite) => favorite.id))];
}

/** Id → current count, for the favourites whose details are present (a failed refetch keeps the last ones). */
function countsOf<T>(ids: readonly string[], lengthOf: (detail: T) => number) {
  return (results: UseQueryResult<T>[]) => {
    const counts = new Map<string, number>();
    results.forEach((result, index) => {
      const id = ids[index];
      if (id !== undefined && result.data !== undefined) counts.set(id, lengthOf(result.data));
    });
    return counts;
  };
}

/** New counts of the watched favourites; a favourite without a seen count gets its first count silently. */
function useTally(
  watched: readonly Watched[],
  currentCounts: ReadonlyMap<string, number>,
  setSeen: (id: string, count: number) => void,
) {
  const { newCounts, firstCounts } = tallyReleases(watched, currentCounts);
  const key = firstCountsKey(firstCounts);
  const previousKey = useRef('');
  useEffect(() => {
    if (key === previousKey.current) return;
    previousKey.current = key;
    for (const [id, count] of firstCounts) setSeen(id, count);
  });
  return newCounts;
}

interface ReleaseSource<T> {
  detailQuery: (id: string) => UseQueryOptions<T, Error, T, string[]>;
  countOf: (detail: T) => number;
  interval: number;
  gate: Gate;
  /** Favourites that never get new units (movies) are left out. */
  watches: (id: string) => boolean;
}

function useReleaseCountsOf<T>(kind: Kind, source: ReleaseSource<T>, polling: boolean): ReadonlyMap<string, number> {
  const watched = favoritesOf(useLibrary(), kind)
    .filter((favorite) => source.watches(favorite.id))
    .map(({ id, seen }) => ({ id, seen }));
  const ids = uniqueIds(watched);
  const counts = useQueries({
    queries: ids.map((id) => ({ ...gated(source.detailQuery(id), source.gate), ...polled(polling, source.interval) })),
    combine: countsOf(ids, source.countOf),
  });
  return useTally(watched, counts, (id, count) => setSeenCountOf(kind, id, count));
}

const ANIME_RELEASES: ReleaseSource<AnimeDetail> = {
  detailQuery: animeDetailQuery,
  countOf: (detail) => detail.episodes.length,
  interval: ANIME_POLL_INTERVAL,
  gate: siteGate(ANIME_POLL_INTERVAL),
  watches: (id) => movieSlugOf(id) === null,
};

const MANGA_RELEASES: ReleaseSource<MangaDetail> = {
  detailQuery: mangaDetailQuery,
  countOf: (detail) => detail.chapters.length,
  interval: MANGA_POLL_INTERVAL,
  gate: siteGate(MANGA_POLL_INTERVAL),
  watches: () => true,
};

/** Anime favourites with new episodes (movies are never watched). */
export const useAnimeReleaseCounts = (polling = false) => useReleaseCountsOf('anime', ANIME_RELEASES, polling);

/** Manga favourites with new chapters. */
export const useMangaReleaseCounts = (polling = false) => useReleaseCountsOf('manga', MANGA_RELEASES, polling);
