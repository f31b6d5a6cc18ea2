import { describe, expect, it } from 'vitest';
import { parseReleaseDate } from './release-date';

describe('parseReleaseDate', () => {
  it.each([
    ['26 Mar, 25', '2025-03-26'],
    ['02 Okt, 24', '2024-10-02'],
    [' 5 Agu, 26 ', '2026-08-05'],
    ['14 Desember, 2026', '2026-12-14'],
    ['1 May, 25', '2025-05-01'],
    ['31 Feb, 25', null],
    ['12 Xyz, 25', null],
    ['Okt 02, 2024', null],
    ['', null],
  ])('%j → %s', (text, date) => expect(parseReleaseDate(text)).toBe(date));
});
