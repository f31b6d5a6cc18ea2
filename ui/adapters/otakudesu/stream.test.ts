import { describe, expect, it } from 'vitest';
import type { StreamServer } from './records';
import { chooseServer, decodePlayerUrl } from './stream';

function server(name: string, quality: string): StreamServer {
  return { name, quality, token: `${name}-${quality}` };
}

describe('chooseServer', () => {
  const ladder = [server('a', '360p'), server('b', '480p'), server('c', '720p'), server('d', '1080p')];

  it.each([
    [720, 'c'],
    [480, 'b'],
    [240, 'a'],
    [null, 'd'],
  ])('preference %s picks %s', (preference, expected) => {
    expect(chooseServer(ladder, preference)?.name).toBe(expected);
  });

  it('prefers filedon, then mega, among equal qualities', () => {
    const servers = [server('mega', '720p'), server('otakuplay', '720p'), server('Filedon', '720p')];
    expect(chooseServer(servers, 720)?.name).toBe('Filedon');
    expect(chooseServer([server('otakuplay', '720p'), server('mega', '720p')], null)?.name).toBe('mega');
  });

  it('ranks a quality without a number as 0: after 480p, before 1080p', () => {
    const servers = [server('x', 'HD'), server('b', '1080p'), server('a', '480p')];
    expect(chooseServer(servers, 720)?.name).toBe('a');
    expect(chooseServer(servers.slice(0, 2), 720)?.name).toBe('x');
  });

  it('keeps page order for remaining ties and gives null for no servers', () => {
    expect(chooseServer([server('p', '480p'), server('q', '480p')], 480)?.name).toBe('p');
    expect(chooseServer([], 720)).toBeNull();
  });
});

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
