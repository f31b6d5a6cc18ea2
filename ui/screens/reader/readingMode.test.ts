import { describe, expect, it } from 'vitest';
import { modeForType, readingModeOf } from './readingMode';

describe('the mode from the title type', () => {
  it.each([
    ['Manga', 'rtl'],
    [' manga ', 'rtl'],
    ['Manhwa', 'strip'],
    ['Manhua', 'strip'],
    ['Komik', 'strip'],
    [null, 'strip'],
  ] as const)('%j reads as %s', (type, mode) => {
    expect(modeForType(type)).toBe(mode);
  });

  it.each([
    ['the title choice over everything', 'ltr', 'strip', 'Manga', 'ltr'],
    ['the title choice of a spread', 'spread', 'auto', 'Manhwa', 'spread'],
    ['a global choice over the type', undefined, 'strip', 'Manga', 'strip'],
    ['a global paged choice for a manhwa', undefined, 'ltr', 'Manhwa', 'ltr'],
    ['the type when the global choice is automatic', undefined, 'auto', 'Manga', 'rtl'],
  ] as const)('takes %s', (_case, title, global, type, mode) => {
    expect(readingModeOf(title, global, type)).toBe(mode);
  });
});
