import type { FetchQueryOptions, QueryClient, QueryKey } from '@tanstack/react-query';

/** The library's retries for a query a page observes, which its fetch and prefetch leave out unless told. */
const PAGE_QUERY_RETRIES = 3;

/**
 * A page's query as its own observer would fetch it: with the client's own retry rule (or the
 * library's four tries), not the client fetch's one try.
 */
export function asPageFetch<T, K extends QueryKey>(client: QueryClient, options: FetchQueryOptions<T, Error, T, K>) {
  const rule = client.getDefaultOptions().queries?.retry as FetchQueryOptions<T, Error, T, K>['retry'];
  return { ...options, retry: options.retry ?? rule ?? PAGE_QUERY_RETRIES };
}

/**
 * Starts a page's query before the page draws, without waiting for it; the page's observer joins the
 * fetch, and a failure is the page's to show once the tries are over.
 */
export function prefetchPageQuery<T, K extends QueryKey>(
  client: QueryClient,
  options: FetchQueryOptions<T, Error, T, K>,
) {
  void client.prefetchQuery(asPageFetch(client, options));
}

/** The prefetch of a page whose data is one query of its address's value. */
export function prefetchOf<T, K extends QueryKey>(query: (value: string) => FetchQueryOptions<T, Error, T, K>) {
  return (client: QueryClient, value: string) => prefetchPageQuery(client, query(value));
}
