import { useSyncExternalStore } from 'react';
import { type HealthRecords, sourceHealth, subscribeSourceHealth } from '../source';

/** The sources' health, drawn anew whenever a request changes it. */
export function useSourceHealth(): HealthRecords {
  return useSyncExternalStore(subscribeSourceHealth, sourceHealth);
}
