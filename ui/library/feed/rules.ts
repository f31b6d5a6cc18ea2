import type { Kind } from '../kinds';
import type { FeedEntry, FeedRecord } from './record';

export const FEED_KEPT_MS = 30 * 24 * 60 * 60 * 1000;

/** What the watcher hands over for one new episode or chapter. */
export type FoundUnit = Omit<FeedEntry, 'foundAt' | 'seen'>;

/** Its place in the feed: the same episode found again is the same entry. */
export const entryKey = (entry: { kind: Kind; unitId: string }) => `${entry.kind}:${entry.unitId}`;

/** The entries found within the last 30 days. */
function recent(entries: readonly FeedEntry[], now: number): FeedEntry[] {
  return entries.filter((entry) => now - entry.foundAt < FEED_KEPT_MS);
}

/**
 * Adds the units not in the feed yet, found now, at its head in the order given; an entry keeps the
 * time it was first found and whether it was seen. Entries past 30 days go.
 */
export function recordFound(record: FeedRecord, found: readonly FoundUnit[], now: number): FeedRecord {
  const known = new Set(record.entries.map(entryKey));
  const added = found
    .filter((unit) => {
      const key = entryKey(unit);
      if (known.has(key)) return false;
      known.add(key);
      return true;
    })
    .map((unit) => ({ ...unit, foundAt: now, seen: false }));
  const kept = recent(record.entries, now);
  if (added.length === 0 && kept.length === record.entries.length) return record;
  return { ...record, entries: [...added, ...kept] };
}

export function markSeen(record: FeedRecord, keys: readonly string[]): FeedRecord {
  const wanted = new Set(keys);
  if (!record.entries.some((entry) => !entry.seen && wanted.has(entryKey(entry)))) return record;
  return {
    ...record,
    entries: record.entries.map((entry) => (wanted.has(entryKey(entry)) ? { ...entry, seen: true } : entry)),
  };
}

/** What the feed shows: unseen entries of the last 30 days, newest first. */
export function shownEntries(record: FeedRecord, now: number): FeedEntry[] {
  return recent(record.entries, now)
    .filter((entry) => !entry.seen)
    .sort((a, b) => b.foundAt - a.foundAt);
}

/** The episodes (chapters) beyond the seen count: the first ones of a list that runs newest first. */
export function newUnits<T>(newestFirst: readonly T[], newCount: number): T[] {
  return newestFirst.slice(0, Math.max(0, newCount));
}
