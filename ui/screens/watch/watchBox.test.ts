import { describe, expect, it } from 'vitest';
import type { StreamServer } from '../../adapters/catalogue';
import { UNPLAYABLE_TEXT } from './messages';
import { watchBox, type WatchBox, type WatchFacts } from './watchBox';

function server(name: string, quality: string): StreamServer {
  return { name, quality, token: `${name}-${quality}` };
}

const mega = server('mega', '720p');
const filedon = server('filedon', '720p');
const low = server('odstream', '480p');
const TITLE = 'Show Episode 12 Subtitle Indonesia';
const FILE = 'https://cdn.filedon.co/v/ab.mp4';
const EMBED = 'https://mega.example/e/12';
const OWN = 'https://desustream.example/e/12';
const found = {
  title: 'Show Episode 12',
  streams: [
    { url: 'https://blogger.example/e/12', quality: '480p' },
    { url: 'https://oploverz.example/e/12', quality: '720p' },
  ],
};

/** Filedon chosen from three servers, its stream resolved to a direct video, nothing failed. */
function facts(overrides: Partial<WatchFacts> = {}): WatchFacts {
  return {
    episode: { title: TITLE, defaultStreamUrl: null, servers: [filedon, mega, low] },
    chosen: filedon,
    stream: { status: 'done', data: { kind: 'video', url: FILE } },
    resolvingAgain: false,
    playback: { unplayable: false, missingComponent: false },
    tried: new Set(),
    fallback: null,
    fallbackIndex: 0,
    ...overrides,
  };
}

type Failed = Extract<WatchBox, { kind: 'failed' }>;

const failed = (message: string, next: StreamServer | null, extra: Partial<Failed> = {}): Failed => ({
  kind: 'failed',
  message,
  retry: 'stream',
  next,
  missingComponent: false,
  ...extra,
});

const unplayable = { unplayable: true, missingComponent: false };
const STREAM_ERROR = 'Server ini tidak menyediakan pemutar. Coba server lain.';
const SEARCH_ERROR = 'Oploverz tidak bisa dihubungi.';

describe('watchBox', () => {
  it.each<[string, Partial<WatchFacts>, WatchBox]>([
    [
      "the chosen server's stream still resolving, with the element waiting",
      { stream: { status: 'pending' } },
      { kind: 'loading', message: 'Memuat server filedon…', videoWaits: true },
    ],
    ['a direct video', {}, { kind: 'video', url: FILE }],
    [
      'a player page of the chosen server',
      { chosen: mega, stream: { status: 'done', data: { kind: 'embed', url: EMBED } } },
      { kind: 'frame', url: EMBED, title: TITLE },
    ],
    [
      'the stream failed: its message, a retry and the next server',
      { stream: { status: 'failed', message: STREAM_ERROR } },
      failed(STREAM_ERROR, mega),
    ],
    [
      'no retry while the stream is being resolved again',
      { stream: { status: 'failed', message: STREAM_ERROR }, resolvingAgain: true },
      failed(STREAM_ERROR, mega, { retry: null }),
    ],
    ['the video failed twice', { playback: unplayable }, failed(UNPLAYABLE_TEXT, mega)],
    [
      'the decoder is missing',
      { playback: { unplayable: true, missingComponent: true } },
      failed(UNPLAYABLE_TEXT, mega, { missingComponent: true }),
    ],
    [
      'servers moved on from are not offered again: then a lower quality',
      { chosen: mega, tried: new Set([filedon.token]), playback: unplayable },
      failed(UNPLAYABLE_TEXT, low),
    ],
    [
      'no server is offered once every other one was tried',
      { chosen: low, tried: new Set([filedon.token, mega.token]), playback: unplayable },
      failed(UNPLAYABLE_TEXT, null),
    ],
    [
      "the episode page's own player when no server is chosen, whatever failed before",
      { chosen: null, episode: { title: TITLE, defaultStreamUrl: OWN, servers: [mega] }, playback: unplayable },
      { kind: 'frame', url: OWN, title: TITLE },
    ],
    [
      'no servers and no player of its own',
      { chosen: null, episode: { title: TITLE, defaultStreamUrl: null, servers: [] } },
      { kind: 'nothing', message: 'Tidak ada server yang bisa diputar untuk episode ini.' },
    ],
    [
      'the second source being searched, in place of a failed stream',
      { fallback: { status: 'pending' }, stream: { status: 'failed', message: STREAM_ERROR } },
      { kind: 'loading', message: 'Mencari episode ini di oploverz…', videoWaits: false },
    ],
    [
      'the search failed: its message and a retry of the search',
      { fallback: { status: 'failed', message: SEARCH_ERROR } },
      { kind: 'failed', message: SEARCH_ERROR, retry: 'search', next: null, missingComponent: false },
    ],
    [
      'the second source does not have the episode',
      { fallback: { status: 'done', data: null } },
      { kind: 'nothing', message: 'Episode ini tidak ditemukan di oploverz.' },
    ],
    [
      "the second source's second player",
      { fallback: { status: 'done', data: found }, fallbackIndex: 1 },
      { kind: 'fallback', url: 'https://oploverz.example/e/12', title: 'Show Episode 12' },
    ],
    [
      "the second source's first player when the index is beyond its list",
      { fallback: { status: 'done', data: found }, fallbackIndex: 5 },
      { kind: 'fallback', url: 'https://blogger.example/e/12', title: 'Show Episode 12' },
    ],
  ])('%s', (_, overrides, expected) => {
    expect(watchBox(facts(overrides))).toEqual(expected);
  });
});
