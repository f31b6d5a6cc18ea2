import {
  useQueries,
  useQueryClient,
  type QueryClient,
  type UseQueryOptions,
  type UseQueryResult,
} from '@tanstack/react-query';
import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { mangaDetailQuery, type MangaDetail, type AnimeDetail, animeDetailQuery } from '../../adapters/catalogue';
import { movieSlugOf } from '../../adapters/common';
import { type HealthKey, healthState, sourceHealth, subscribeSourceHealth } from '../../source';
import { MAX_FAVORITES_PER_KIND } from '../bounds';
import { setSeenCountOf } from '../favorites';
import { favoritesOf, type Kind } from '../kinds';
import { useLibrary } from '../use-library';
import { requestGate, type Gate } from './request-gate';
import { firstCountsKey, tallyReleases, type Watched } from './tally';

export const ANIME_POLL_INTERVAL = 1_800_000;
export const MANGA_POLL_INTERVAL = 1_800_000;

/**
 * The watcher's requests to one site: a few at a time and no more than ten a second (slower than
 * a real site answers three), so a library of tens of favourites is read as fast as before; a far
 * larger one is spread so that the largest a backup may bring is polled once per interval.
 */
function siteGate(interval: number): Gate {
  return requestGate({ inFlight: 3, burst: 60, spacingMs: interval / MAX_FAVORITES_PER_KIND, minGapMs: 100 });
}

// One gate per site and cache: every counting unit of a kind shares it.
const gates = new WeakMap<QueryClient, Map<Kind, Gate>>();

function gateOf(client: QueryClient, kind: Kind, interval: number): Gate {
  const ofClient = gates.get(client) ?? new Map<Kind, Gate>();
  gates.set(client, ofClient);
  const gate = ofClient.get(kind) ?? siteGate(interval);
  ofClient.set(kind, gate);
  return gate;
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

/** Favourites one drawing adds to the watch at most: a large library joins over some frames, not in one long one. */
const WATCH_STEP = 50;

/** The first ids, more of them at each frame until all are there; tens of favourites are there at once. */
function useGrowingWatch(ids: readonly string[]): readonly string[] {
  const [shown, setShown] = useState(WATCH_STEP);
  // After a shrink, a later growth joins step by step again.
  const room = Math.max(ids.length, WATCH_STEP);
  if (shown > room) setShown(room);
  const visible = Math.min(shown, ids.length);
  useEffect(() => {
    if (visible >= ids.length) return;
    const frame = requestAnimationFrame(() => setShown(visible + WATCH_STEP));
    return () => cancelAnimationFrame(frame);
  }, [visible, ids.length]);
  return visible === ids.length ? ids : ids.slice(0, visible);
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

/**
 * A site that is down or changed its pages gives no counts to trust: what it lists is left until it
 * answers again. Only a change of that answer draws again, not every request a site answers.
 */
function useSiteTrusted(site: HealthKey): boolean {
  return useSyncExternalStore(subscribeSourceHealth, () => {
    const health = sourceHealth()[site];
    const state = health ? healthState(health) : 'unknown';
    return state !== 'down' && state !== 'changed';
  });
}

function useReleaseCountsOf<T>(kind: Kind, source: ReleaseSource<T>, polling: boolean): ReadonlyMap<string, number> {
  const watched = favoritesOf(useLibrary(), kind)
    .filter((favorite) => source.watches(favorite.id))
    .map(({ id, seen }) => ({ id, seen }));
  const ids = useGrowingWatch(uniqueIds(watched));
  const gate = gateOf(useQueryClient(), kind, source.interval);
  const counts = useQueries({
    queries: ids.map((id) => ({ ...gated(source.detailQuery(id), gate), ...polled(polling, source.interval) })),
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
