import { skipToken, useQuery, useQueryClient, type QueryKey, type UseQueryOptions } from '@tanstack/react-query';

/**
 * `useQuery` whose first fetch leaves while the component renders, not after its commit and paint:
 * each link of a chain of requests the page waits on starts that much sooner. The fetch is the one an
 * observer would make, with the same retries; the observer then joins it. `onFetched` gets that
 * fetch's data before any component renders it, so the chain's next link need not wait for a render.
 */
export function useQueryStartedInRender<TData, TQueryKey extends QueryKey>(
  options: UseQueryOptions<TData, Error, TData, TQueryKey>,
  onFetched?: (data: TData) => void,
) {
  const client = useQueryClient();
  if (options.queryFn !== skipToken && options.enabled !== false && !client.getQueryState(options.queryKey)) {
    const defaulted = client.defaultQueryOptions(options);
    client
      .getQueryCache()
      .build(client, defaulted)
      .fetch(defaulted)
      .then(onFetched)
      .catch(() => undefined);
  }
  return useQuery(options);
}
