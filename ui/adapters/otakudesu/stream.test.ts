import { describe, expect, it } from 'vitest';
import type { StreamServer } from './records';
import { chooseServer } from './stream';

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
