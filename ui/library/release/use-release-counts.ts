import { useQueries, type UseQueryResult } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import { mangaDetailQuery, type MangaDetail, type AnimeDetail, animeDetailQuery } from '../../adapters/catalogue';
import { movieSlugOf } from '../../adapters/common';
import { setSeenEpisodeCount } from '../anime';
import { setSeenChapterCount } from '../manga';
import { useLibrary } from '../use-library';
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

/** Anime favourites with new episodes (movies are never watched). */
export function useAnimeReleaseCounts(polling = false): ReadonlyMap<string, number> {
  const { favorites } = useLibrary();
  const watched = favorites
    .filter((favorite) => movieSlugOf(favorite.animeId) === null)
    .map((favorite) => ({ id: favorite.animeId, seen: favorite.seenEpisodeCount }));
  const ids = uniqueIds(watched);
  const counts = useQueries({
    queries: ids.map((id) => ({ ...animeDetailQuery(id), ...polled(polling, ANIME_POLL_INTERVAL) })),
    combine: countsOf(ids, (detail: AnimeDetail) => detail.episodes.length),
  });
  return useTally(watched, counts, setSeenEpisodeCount);
}

/** Manga favourites with new chapters. */
export function useMangaReleaseCounts(polling = false): ReadonlyMap<string, number> {
  const { mangaFavorites } = useLibrary();
  const watched = mangaFavorites.map((favorite) => ({ id: favorite.mangaId, seen: favorite.seenChapterCount }));
  const ids = uniqueIds(watched);
  const counts = useQueries({
    queries: ids.map((id) => ({ ...mangaDetailQuery(id), ...polled(polling, MANGA_POLL_INTERVAL) })),
    combine: countsOf(ids, (detail: MangaDetail) => detail.chapters.length),
  });
  return useTally(watched, counts, setSeenChapterCount);
}
