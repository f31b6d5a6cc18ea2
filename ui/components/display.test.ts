import { describe, expect, it } from 'vitest';
import { relativeTime, rowItemVisibility } from './display';

describe('relativeTime', () => {
  const now = Date.UTC(2026, 0, 10, 12);
  it.each([
    [now - 30_000, 'baru saja'],
    [now + 30_000, 'baru saja'],
    [now - 5 * 60_000, '5 menit yang lalu'],
    [now - 90 * 60_000, '2 jam yang lalu'],
    [now - 24 * 3_600_000, 'kemarin'],
    [now - 3 * 24 * 3_600_000, '3 hari yang lalu'],
    [now + 2 * 3_600_000, 'dalam 2 jam'],
  ])('%d → %j', (moment, text) => expect(relativeTime(moment, now)).toBe(text));
});

describe('rowItemVisibility', () => {
  it('always shows the first item, hides the second when narrow and the rest below 1280 px', () => {
    expect([0, 1, 2, 7].map(rowItemVisibility)).toEqual(['always', 'wide', 'extra-wide', 'extra-wide']);
  });
});
