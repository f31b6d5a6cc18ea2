import { describe, expect, it } from 'vitest';
import { clockTime, listedEntries } from './libraryViews';

describe('clockTime', () => {
  it.each([
    [75.9, '1:15'],
    [3725, '1:02:05'],
    [0, '0:00'],
    [59.99, '0:59'],
    [3600, '1:00:00'],
    [36_000 + 61, '10:01:01'],
  ])('%d s → %s', (seconds, text) => expect(clockTime(seconds)).toBe(text));
});

describe('listedEntries', () => {
  const entries = [
    { id: 'a', name: 'A', at: 3 },
    { id: 'b', name: 'B', at: 2 },
  ];
  it("takes the favourite date, new count and status of the entry's title, none for others", () => {
    const facts = {
      added: new Map([['b', 1]]),
      newCounts: new Map([['b', 2]]),
      statuses: new Map([['a', 'complete' as const]]),
    };
    expect(listedEntries(entries, (e) => ({ id: e.id, title: e.name, openedAt: e.at }), facts)).toEqual([
      { entry: entries[0], title: 'A', openedAt: 3, addedAt: null, newCount: 0, status: 'complete' },
      { entry: entries[1], title: 'B', openedAt: 2, addedAt: 1, newCount: 2, status: null },
    ]);
  });
});
