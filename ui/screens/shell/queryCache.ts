import { QueryClient } from '@tanstack/react-query';
import { shouldRetry } from './retryRule';

/**
 * The interface's one query cache. Pages rely on the library defaults otherwise: stale at once,
 * refetched on mount, visibility and reconnect, dropped 5 minutes after the last user, four tries
 * with 1, 2 and 4 s between them (one for a page refused for its size or a request that timed out),
 * paused while offline or hidden.
 */
export function createQueryCache(): QueryClient {
  return new QueryClient({ defaultOptions: { queries: { retry: shouldRetry } } });
}
