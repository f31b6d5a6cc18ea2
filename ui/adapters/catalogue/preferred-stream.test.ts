import { describe, expect, it } from 'vitest';
import { preferredStreamIndex } from './preferred-stream';

const streams = ['360p', '480p', '720p', '1080p'].map((quality) => ({ quality }));

describe('preferredStreamIndex', () => {
  it.each([
    [720, 2],
    [480, 1],
    [240, 0],
    [null, 3],
  ])('with preference %s starts at index %i', (preference, index) => {
    expect(preferredStreamIndex(streams, preference)).toBe(index);
  });

  it('keeps the page order where no player names a quality', () => {
    expect(preferredStreamIndex([{ quality: '' }, { quality: '' }], 720)).toBe(0);
    expect(preferredStreamIndex([], 720)).toBe(0);
  });
});
