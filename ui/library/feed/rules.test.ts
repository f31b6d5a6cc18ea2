import { describe, expect, it } from 'vitest';
import { emptyFeed, sanitizeFeed, type FeedRecord } from './record';
import { entryKey, FEED_KEPT_MS, markSeen, newUnits, recordFound, shownEntries, type FoundUnit } from './rules';

const DAY = 24 * 60 * 60 * 1000;
const unit = (unitId: string, kind: 'anime' | 'manga' = 'anime'): FoundUnit => ({
  kind,
  titleId: 't',
  title: 'T',
  unitId,
  unitTitle: `Episode ${unitId}`,
});
const ids = (record: FeedRecord, now: number) => shownEntries(record, now).map((entry) => entry.unitId);

describe('recordFound', () => {
  it('adds new units at the head, newest first, and keeps the first finding of one found again', () => {
    const first = recordFound(emptyFeed(), [unit('2'), unit('1')], 1_000);
    const second = recordFound(first, [unit('3'), unit('2')], 2_000);
    expect(second.entries.map((entry) => [entry.unitId, entry.foundAt])).toEqual([
      ['3', 2_000],
      ['2', 1_000],
      ['1', 1_000],
    ]);
    expect(recordFound(second, [unit('3')], 3_000)).toBe(second);
  });

  it('tells an episode from a chapter of the same id', () => {
    expect(recordFound(emptyFeed(), [unit('1'), unit('1', 'manga'), unit('1')], 0).entries.map(entryKey)).toEqual([
      'anime:1',
      'manga:1',
    ]);
  });

  it('drops entries past 30 days as it records', () => {
    const old = recordFound(emptyFeed(), [unit('old')], 0);
    expect(recordFound(old, [], FEED_KEPT_MS - 1)).toBe(old);
    expect(recordFound(old, [], FEED_KEPT_MS).entries).toEqual([]);
    expect(recordFound(old, [unit('new')], 31 * DAY).entries.map((entry) => entry.unitId)).toEqual(['new']);
  });
});

describe('shownEntries and markSeen', () => {
  const record = recordFound(recordFound(emptyFeed(), [unit('1')], 0), [unit('2')], 10 * DAY);

  it('shows unseen entries of the last 30 days, newest first', () => {
    expect(ids(record, 10 * DAY)).toEqual(['2', '1']);
    expect(ids(record, 30 * DAY)).toEqual(['2']);
    expect(ids(record, 40 * DAY)).toEqual([]);
  });

  it('"Tandai sudah dilihat" hides an entry for good, even when the watcher finds it again', () => {
    const seen = markSeen(record, ['anime:2']);
    expect(ids(seen, 10 * DAY)).toEqual(['1']);
    expect(ids(recordFound(seen, [unit('2')], 11 * DAY), 11 * DAY)).toEqual(['1']);
    expect(markSeen(seen, ['anime:2', 'anime:9'])).toBe(seen);
  });
});

describe('newUnits', () => {
  it.each([
    [2, ['c', 'b']],
    [0, []],
    [-1, []],
    [5, ['c', 'b', 'a']],
  ])('%d new of a list running newest first', (count, expected) => {
    expect(newUnits(['c', 'b', 'a'], count)).toEqual(expected);
  });
});

describe('sanitizeFeed', () => {
  it('keeps what can be shown and drops the rest', () => {
    const good = { kind: 'manga', titleId: 'm', title: 'M', unitId: 'm-1', foundAt: 5, seen: true };
    const value = {
      version: 1,
      entries: [good, { ...good, kind: 'movie' }, { ...good, foundAt: '5' }, { ...good, unitId: '' }, null],
    };
    expect(sanitizeFeed(value)).toEqual({ version: 1, entries: [{ ...good, unitTitle: 'm-1' }] });
    expect(sanitizeFeed({ version: 2, entries: [good] })).toBeNull();
  });
});
