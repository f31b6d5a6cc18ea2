import { QueryClient } from '@tanstack/react-query';
import { failureKindOf } from '../../source';

const LIBRARY_RETRIES = 3;

/**
 * A source that let a request run out its time is not asked again at once: trying again would keep
 * the page on placeholders for a minute and more before it could say what is wrong.
 */
function retryUnlessTimedOut(failureCount: number, error: Error): boolean {
  return failureKindOf(error) !== 'timeout' && failureCount < LIBRARY_RETRIES;
}

/**
 * The interface's one query cache. Pages rely on the library defaults otherwise: stale at once,
 * refetched on mount, visibility and reconnect, dropped 5 minutes after the last user, four tries
 * with 1, 2 and 4 s between them, paused while offline or hidden.
 */
export function createQueryCache(): QueryClient {
  return new QueryClient({ defaultOptions: { queries: { retry: retryUnlessTimedOut } } });
}
