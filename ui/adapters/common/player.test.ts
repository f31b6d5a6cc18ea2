import { describe, expect, it } from 'vitest';
import { decodePlayerUrl } from './player';

describe('decodePlayerUrl', () => {
  const base = 'https://otakudesu.blog';
  const encode = (html: string) => btoa(String.fromCharCode(...new TextEncoder().encode(html)));

  it.each([
    [
      'a frame',
      '<div class="x"><iframe src="https://filedon.co/embed/Ab12" allowfullscreen></iframe></div>',
      'https://filedon.co/embed/Ab12',
    ],
    ['a relative frame', '<IFRAME width="100%" SRC="/player/?v=1"></IFRAME>', 'https://otakudesu.blog/player/?v=1'],
    [
      'the later of src and data-src',
      '<iframe src="about:blank" data-src="https://mega.nz/embed/9"></iframe>',
      'https://mega.nz/embed/9',
    ],
    ['a fragment without a frame', '<p>Server sedang down</p>', null],
    ['a frame with a data address', '<iframe src="data:text/html,hi"></iframe>', null],
    [
      'non-ASCII text around the frame',
      '<p>Sedang diputar ∞</p><iframe src="https://a.example/e"></iframe>',
      'https://a.example/e',
    ],
  ])('%s', (_case, html, expected) => {
    expect(decodePlayerUrl(encode(html), base)).toBe(expected);
  });

  it('gives null for text that is not base64 and for nothing at all', () => {
    expect(decodePlayerUrl('%%% bukan base64', base)).toBeNull();
    expect(decodePlayerUrl(undefined, base)).toBeNull();
  });
});
