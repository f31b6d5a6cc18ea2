import { useSyncExternalStore } from 'react';
import { onSourceRequestsReleased, sourceRequestsHeld } from '../source';

/**
 * False while requests to the sites wait for the first screen: a picture fetched, decoded and
 * uploaded then would slow the very frame that shows the kept cards.
 */
export function usePicturesAllowed(): boolean {
  return !useSyncExternalStore(onSourceRequestsReleased, sourceRequestsHeld);
}
