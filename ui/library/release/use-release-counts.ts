import { useQueries, type UseQueryOptions, type UseQueryResult } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import { mangaDetailQuery, type MangaDetail, type AnimeDetail, animeDetailQuery } from '../../adapters/catalogue';
import { movieSlugOf } from '../../adapters/common';
import { type HealthKey, healthState } from '../../source';
import { setSeenCountOf } from '../favorites';
import { favoritesOf, type Kind } from '../kinds';
import { useLibrary } from '../use-library';
import { useSourceHealth } from '../use-source-health';
import { firstCountsKey, tallyReleases, type Watched } from './tally';

export const ANIME_POLL_INTERVAL = 1_800_000;
export const MANGA_POLL_INTERVAL = 1_800_000;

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
  /** Favourites that never get new units (movies) are left out. */
  watches: (id: string) => boolean;
  /** The site the details come from. */
  site: HealthKey;
}

const NO_COUNTS: ReadonlyMap<string, number> = new Map();

/** A site that is down or changed its pages gives no counts to trust: what it lists is left until it answers again. */
function useSiteTrusted(site: HealthKey): boolean {
  const health = useSourceHealth()[site];
  const state = health ? healthState(health) : 'unknown';
  return state !== 'down' && state !== 'changed';
}

function useReleaseCountsOf<T>(kind: Kind, source: ReleaseSource<T>, polling: boolean): ReadonlyMap<string, number> {
  const watched = favoritesOf(useLibrary(), kind)
    .filter((favorite) => source.watches(favorite.id))
    .map(({ id, seen }) => ({ id, seen }));
  const ids = uniqueIds(watched);
  const counts = useQueries({
    queries: ids.map((id) => ({ ...source.detailQuery(id), ...polled(polling, source.interval) })),
    combine: countsOf(ids, source.countOf),
  });
  const trusted = useSiteTrusted(source.site);
  return useTally(watched, trusted ? counts : NO_COUNTS, (id, count) => setSeenCountOf(kind, id, count));
}

const ANIME_RELEASES: ReleaseSource<AnimeDetail> = {
  detailQuery: animeDetailQuery,
  countOf: (detail) => detail.episodes.length,
  interval: ANIME_POLL_INTERVAL,
  watches: (id) => movieSlugOf(id) === null,
  site: 'otakudesu',
};

const MANGA_RELEASES: ReleaseSource<MangaDetail> = {
  detailQuery: mangaDetailQuery,
  countOf: (detail) => detail.chapters.length,
  interval: MANGA_POLL_INTERVAL,
  watches: () => true,
  site: 'komiku',
};

/** Anime favourites with new episodes (movies are never watched). */
export const useAnimeReleaseCounts = (polling = false) => useReleaseCountsOf('anime', ANIME_RELEASES, polling);

/** Manga favourites with new chapters. */
export const useMangaReleaseCounts = (polling = false) => useReleaseCountsOf('manga', MANGA_RELEASES, polling);
