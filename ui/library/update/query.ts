import { queryOptions, useQuery } from '@tanstack/react-query';
import { checkForUpdate } from './check';

export const updateKeys = {
  check: () => ['update', 'check'],
};

/** Checked once per start; only an explicit refetch (the settings button) checks again. */
export function appUpdateQuery() {
  return queryOptions({
    queryKey: updateKeys.check(),
    queryFn: checkForUpdate,
    staleTime: 'static',
    retry: false,
    refetchOnWindowFocus: false,
  });
}

export function useAppUpdate() {
  return useQuery(appUpdateQuery());
}
