import type { UseQueryResult } from '@tanstack/react-query';

/** What a query has come to, as far as a player box cares. */
export type Fetched<T> = { status: 'pending' } | { status: 'failed'; message: string } | { status: 'done'; data: T };

/** A failed refetch counts as failed even with the older data kept. */
export function fetched<T>(query: UseQueryResult<T, Error>): Fetched<T> {
  if (query.status === 'error') return { status: 'failed', message: query.error.message };
  if (query.status === 'pending') return { status: 'pending' };
  return { status: 'done', data: query.data };
}
