import { describe, expect, it } from 'vitest';
import { dateText, parseReleaseDate, parseSiteDate } from './dates';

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

describe('parseSiteDate', () => {
  it.each([
    ['Okt 02, 2024', '2024-10-02'],
    ['September 29, 2023', '2023-09-29'],
    ['Feb 30, 2024', null],
    ['Okt 02, 24', null],
    ['02 Okt, 24', '2024-10-02'],
    ['Musim Gugur 2024', null],
  ])('%j → %s', (text, date) => expect(parseSiteDate(text)).toBe(date));
});

describe('dateText', () => {
  it.each([
    ['Okt 02, 2024', '2 Okt 2024'],
    ['Aug 15, 2025', '15 Agu 2025'],
    ['31 Dec, 25', '31 Des 2025'],
    ['2024', '2024'],
    ['Okt 2024 s/d ?', 'Okt 2024 s/d ?'],
  ])('%j reads %j', (text, shown) => expect(dateText(text)).toBe(shown));
});
