import { useSyncExternalStore } from 'react';
import { getLibrary, subscribeLibrary } from './store';
import type { Library } from './types';

/** The current record; the component redraws after every commit. */
export function useLibrary(): Library {
  return useSyncExternalStore(subscribeLibrary, getLibrary);
}
