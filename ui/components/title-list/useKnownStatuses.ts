import { useQueries } from '@tanstack/react-query';
import { animeDetailQuery, mangaDetailQuery } from '../../adapters/catalogue';
import { member } from '../../host/narrow';
import type { Kind } from '../../library/kinds';
import { statusOf, type TitleStatus } from './arrange';

const DETAIL_QUERIES = { anime: animeDetailQuery, manga: mangaDetailQuery } as const;

/**
 * The status of each title whose details the cache already holds (the release watcher keeps the
 * favourites' fresh; a visited title's stay a while). Nothing is fetched for it: the history may list
 * hundreds of titles.
 */
export function useKnownStatuses(kind: Kind, ids: readonly string[]): ReadonlyMap<string, TitleStatus> {
  return useQueries({
    queries: ids.map((id) => ({ ...DETAIL_QUERIES[kind](id), enabled: false })),
    combine: (results) => {
      const statuses = new Map<string, TitleStatus>();
      results.forEach((result, index) => {
        const status = statusOf(String(member(result.data, 'status') ?? ''));
        const id = ids[index];
        if (status && id !== undefined) statuses.set(id, status);
      });
      return statuses;
    },
  });
}
