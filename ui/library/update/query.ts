import { queryOptions, useQuery } from '@tanstack/react-query';
import { checkForUpdate } from './check';

/** Checked once per start; only an explicit refetch (the settings button) checks again. */
export function appUpdateQuery() {
  return queryOptions({
    queryKey: ['app-update'],
    queryFn: checkForUpdate,
    staleTime: 'static',
    retry: false,
    refetchOnWindowFocus: false,
  });
}

export function useAppUpdate() {
  return useQuery(appUpdateQuery());
}
