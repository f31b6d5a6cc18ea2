import { describe, expect, it } from 'vitest';
import type { AnimeDetail, EpisodePage, StreamServer } from '../../adapters/catalogue';
import {
  chosenServer,
  fallbackEpisodeNumber,
  nextServer,
  qualitiesOf,
  recordedEpisodeTitle,
  serverTarget,
} from './watchRules';

function server(name: string, quality: string): StreamServer {
  return { name, quality, token: `${name}-${quality}` };
}

function episode(overrides: Partial<EpisodePage> = {}): EpisodePage {
  return {
    id: 'show-episode-12',
    title: 'Show Episode 12 Subtitle Indonesia',
    animeId: 'show',
    defaultStreamUrl: null,
    prevEpisodeId: null,
    nextEpisodeId: null,
    servers: [],
    ...overrides,
  };
}

describe('fallbackEpisodeNumber', () => {
  it.each([
    ['Show Episode 12 Subtitle Indonesia', 12],
    ['show episode 7', 7],
    ['Show Episode 12.5 Subtitle Indonesia', null],
    ['Show Episode 0', null],
    ['Show OVA', null],
  ])('%s gives %s', (title, expected) => {
    expect(fallbackEpisodeNumber(title)).toBe(expected);
  });
});

describe('chosenServer', () => {
  const ladder = [server('a', '1080p'), server('b', '720p'), server('c', '480p'), server('d', '360p')];

  it('takes the preferred quality, the highest when unset', () => {
    expect(chosenServer(episode({ servers: ladder }), null, 480)?.name).toBe('c');
    expect(chosenServer(episode({ servers: ladder }), null, null)?.name).toBe('a');
  });

  it('prefers filedon, then mega, among equal qualities', () => {
    const servers = [server('other', '720p'), server('mega', '720p'), server('filedon', '720p')];
    expect(chosenServer(episode({ servers }), null, 720)?.name).toBe('filedon');
    expect(chosenServer(episode({ servers: servers.slice(0, 2) }), null, 720)?.name).toBe('mega');
  });

  it("starts in the page's own player, and the user's pick wins over both", () => {
    const own = episode({ servers: ladder, defaultStreamUrl: 'https://player.example/e/1' });
    expect(chosenServer(own, null, null)).toBeNull();
    expect(chosenServer(own, ladder[3] ?? null, null)?.name).toBe('d');
  });
});

describe('nextServer', () => {
  const mega = server('mega', '720p');
  const x = server('x', '720p');
  const filedon = server('filedon', '720p');
  const y = server('y', '480p');
  const z = server('z', '360p');
  const w = server('w', '1080p');
  const servers = [mega, x, filedon, y, z, w];
  const tried = (...done: StreamServer[]) => new Set(done.map((one) => one.token));

  it('moves along the same quality in preference order, then down, then up, skipping tried ones', () => {
    expect(nextServer(servers, filedon, tried())).toBe(mega);
    expect(nextServer(servers, mega, tried(filedon))).toBe(x);
    expect(nextServer(servers, x, tried(filedon, mega))).toBe(y);
    expect(nextServer(servers, y, tried(filedon, mega, x))).toBe(z);
    expect(nextServer(servers, z, tried(filedon, mega, x, y))).toBe(w);
  });

  it('gives none when every other server was tried', () => {
    expect(nextServer([mega, x], mega, tried(x))).toBeNull();
  });
});

describe('page values', () => {
  it('lists qualities once, in order of first appearance', () => {
    expect(qualitiesOf([server('a', '480p'), server('b', '720p'), server('c', '480p')])).toEqual(['480p', '720p']);
  });

  it("records the anime list's short title, else the page heading", () => {
    const detail = { episodes: [{ id: 'show-episode-12', title: 'Episode 12' }] } as AnimeDetail;
    expect(recordedEpisodeTitle(detail, episode())).toBe('Episode 12');
    expect(recordedEpisodeTitle({ ...detail, episodes: [] }, episode())).toBe('Show Episode 12 Subtitle Indonesia');
  });
});

describe('serverTarget', () => {
  it.each([
    [server('filedon', '720p'), 'filedon 720p'],
    [server('odstream 480p', '480p'), 'odstream 480p'],
    [server('mega', ''), 'mega'],
  ])('names %o as %s', (entry, label) => {
    expect(serverTarget(entry)).toEqual({ kind: 'server', server: entry, key: entry.token, label });
  });
});
