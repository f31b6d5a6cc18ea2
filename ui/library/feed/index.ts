export type { FeedEntry } from './record';
export { entryKey, FEED_KEPT_MS, newUnits, shownEntries, type FoundUnit } from './rules';
export { feedStore, markFeedSeen, recordReleases, useFeed } from './store';
