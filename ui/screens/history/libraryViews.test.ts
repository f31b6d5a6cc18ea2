import { describe, expect, it } from 'vitest';
import { clockTime } from './libraryViews';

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
