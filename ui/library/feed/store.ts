import { keptRecord, useKeptRecord } from '../kept-record';
import { emptyFeed, sanitizeFeed, type FeedRecord } from './record';
import { markSeen, recordFound, type FoundUnit } from './rules';

export const feedStore = keptRecord('nontaru:release-feed', sanitizeFeed, emptyFeed);

export const useFeed = (): FeedRecord => useKeptRecord(feedStore);

export function recordReleases(found: readonly FoundUnit[]): void {
  feedStore.commit(recordFound(feedStore.get(), found, Date.now()));
}

export function markFeedSeen(keys: readonly string[]): void {
  feedStore.commit(markSeen(feedStore.get(), keys));
}
