import { describe, expect, it } from 'vitest';
import { chipLabel, dayHeading, dayPhrase, localDateText, orderScheduleDays, shownDay } from './scheduleDays';

// Wednesday 16 December 2026.
const WEDNESDAY = new Date(2026, 11, 16, 21, 30);

const SCHEDULE = [
  { day: 'Senin', anime: [{ id: 'a', title: 'A' }] },
  { day: 'Random', anime: [{ id: 'r', title: 'R' }] },
  { day: 'Selasa', anime: [] },
  {
    day: 'Rabu',
    anime: [
      { id: 'b', title: 'B' },
      { id: 'c', title: 'C' },
    ],
  },
  { day: 'Kamis', anime: [] },
  { day: "Jum'at", anime: [{ id: 'd', title: 'D' }] },
  { day: 'Lainnya', anime: [] },
  { day: 'Sabtu', anime: [] },
  { day: 'Minggu', anime: [{ id: 'e', title: 'E' }] },
];

describe('schedule days', () => {
  const ordered = orderScheduleDays(SCHEDULE, WEDNESDAY);

  it('runs from today through the week, days without a weekday last in source order', () => {
    expect(ordered.map(chipLabel)).toEqual([
      'Hari ini · Rabu',
      'Kamis',
      "Jum'at",
      'Sabtu',
      'Minggu',
      'Senin',
      'Selasa',
      'Random',
      'Lainnya',
    ]);
    expect(ordered.map((day) => day.offset)).toEqual([0, 1, 2, 3, 4, 5, 6, null, null]);
    expect(ordered[7]?.colour).toBeUndefined();
  });

  it('heads a weekday with its date and the full month name, a day without one with its text alone', () => {
    const friday = ordered[2];
    const sunday = ordered[4];
    const random = ordered[7];
    if (!friday || !sunday || !random) throw new Error('days missing');
    expect(dayHeading(friday, WEDNESDAY)).toBe("Jum'at, 18 Desember");
    // Across the end of the month and the year.
    expect(dayHeading(ordered[6] ?? friday, new Date(2026, 11, 30))).toBe('Selasa, 5 Januari');
    expect(dayHeading(sunday, WEDNESDAY)).toBe('Minggu, 20 Desember');
    expect(dayHeading(random, WEDNESDAY)).toBe('Random');
    expect([dayPhrase(friday), dayPhrase(random)]).toEqual(["hari Jum'at", 'di daftar Random']);
  });

  it('keeps every day with favourites only, emptied where no favourite airs, Random included', () => {
    const favourites = orderScheduleDays(SCHEDULE, WEDNESDAY, new Set(['c', 'r']));
    expect(favourites.map((day) => [day.day, day.anime.map((anime) => anime.id)])).toEqual([
      ['Rabu', ['c']],
      ['Kamis', []],
      ["Jum'at", []],
      ['Sabtu', []],
      ['Minggu', []],
      ['Senin', []],
      ['Selasa', []],
      ['Random', ['r']],
      ['Lainnya', []],
    ]);
  });

  it('writes a local day in the form of a release day', () => {
    expect(localDateText(new Date(2026, 0, 7, 23, 59))).toBe('2026-01-07');
  });

  it('shows the chosen day while the schedule has it, else the first', () => {
    expect(shownDay(ordered, 'Random')?.day).toBe('Random');
    expect(shownDay(ordered, 'Hilang')?.day).toBe('Rabu');
    expect(shownDay(ordered, null)?.day).toBe('Rabu');
    expect(shownDay([], null)).toBeUndefined();
  });
});
