import { describe, expect, it } from 'vitest';
import type { StreamServer } from '../../adapters/catalogue';
import { ALL_FAILED_TEXT, UNPLAYABLE_TEXT } from './messages';
import { watchBox, type WatchBox, type WatchFacts } from './watchBox';
import { fallbackKey, serverTarget } from './watchRules';

function server(name: string, quality: string): StreamServer {
  return { name, quality, token: `${name}-${quality}` };
}

const mega = server('mega', '720p');
const filedon = server('filedon', '720p');
const low = server('odstream', '480p');
const NEXT = 'show-episode-13';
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
    episode: { title: TITLE, defaultStreamUrl: null, servers: [filedon, mega, low], nextEpisodeId: NEXT },
    preferredQuality: 720,
    chosen: filedon,
    stream: { status: 'done', data: { kind: 'video', url: FILE } },
    resolvingAgain: false,
    playback: { unplayable: false, missingComponent: false },
    stalledFrame: null,
    tried: new Set(),
    fallbackOffered: true,
    fallback: null,
    fallbackIndex: 0,
    secondsToNext: null,
    ...overrides,
  };
}

type Failed = Extract<WatchBox, { kind: 'failed' }>;

const allFailed = (extra: Partial<Failed> = {}): Failed => ({
  kind: 'failed',
  message: ALL_FAILED_TEXT,
  retry: 'all',
  missingComponent: false,
  ...extra,
});

/** The box moving on from the player `failed` to `to`, with the notice naming both. */
type Target = Extract<WatchBox, { kind: 'switching' }>['to'];

const switching = (failed: string, to: Target, from: string, missingComponent = false): WatchBox => ({
  kind: 'switching',
  notice: `Server ${from} tidak bisa diputar, pindah ke ${to.label}.`,
  failed,
  to,
  missingComponent,
});
const toFallback = { kind: 'fallback', index: null, key: fallbackKey(null), label: 'oploverz' } as const;

const unplayable = { unplayable: true, missingComponent: false };
const STREAM_ERROR = 'Server ini tidak menyediakan pemutar. Coba server lain.';
const SEARCH_ERROR = 'Oploverz tidak bisa dihubungi.';
const embedded = { status: 'done', data: { kind: 'embed', url: EMBED } } as const;

const video = (countdown: { seconds: number; episodeId: string } | null = null): WatchBox => ({
  kind: 'video',
  url: FILE,
  countdown,
});
const withOwnPlayer = { title: TITLE, defaultStreamUrl: OWN, servers: [mega, low], nextEpisodeId: NEXT };

describe('watchBox', () => {
  it.each<[string, Partial<WatchFacts>, WatchBox]>([
    [
      "the chosen server's stream still resolving, with the element waiting",
      { stream: { status: 'pending' } },
      { kind: 'loading', message: 'Memuat server filedon…', videoWaits: true },
    ],
    ['a direct video', {}, video()],
    [
      'a player page of the chosen server',
      { chosen: mega, stream: embedded },
      { kind: 'frame', url: EMBED, title: TITLE },
    ],
    [
      'no retry and no move while the stream is being resolved again',
      { stream: { status: 'failed', message: STREAM_ERROR }, resolvingAgain: true },
      { kind: 'failed', message: STREAM_ERROR, retry: null, missingComponent: false },
    ],
    [
      'a video failed once and its stream is being resolved again: no move yet',
      { playback: unplayable, resolvingAgain: true },
      { kind: 'failed', message: UNPLAYABLE_TEXT, retry: null, missingComponent: false },
    ],
    [
      "the episode page's own player when no server is chosen, whatever failed before",
      { chosen: null, episode: withOwnPlayer, playback: unplayable },
      { kind: 'frame', url: OWN, title: TITLE },
    ],
    [
      'no servers and no player of its own',
      { chosen: null, episode: { title: TITLE, defaultStreamUrl: null, servers: [], nextEpisodeId: null } },
      { kind: 'nothing', message: 'Tidak ada server yang bisa diputar untuk episode ini.' },
    ],
    [
      'the second source being searched, in place of a failed stream',
      { fallback: { status: 'pending' }, stream: { status: 'failed', message: STREAM_ERROR } },
      { kind: 'loading', message: 'Mencari episode ini di oploverz…', videoWaits: false },
    ],
    [
      'the search asked for by the user failed: its message and a retry of the search',
      { fallback: { status: 'failed', message: SEARCH_ERROR } },
      { kind: 'failed', message: SEARCH_ERROR, retry: 'search', missingComponent: false },
    ],
    [
      'the second source does not have the episode asked for',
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

describe('watchBox counting down to the next episode', () => {
  it.each<[string, Partial<WatchFacts>, WatchBox]>([
    ['the video ended: the card counts from 5', { secondsToNext: 5 }, video({ seconds: 5, episodeId: NEXT })],
    ['at zero the next episode opens', { secondsToNext: 0 }, video({ seconds: 0, episodeId: NEXT })],
    ['still playing, or counting stopped by "Batal"', { secondsToNext: null }, video()],
    [
      'the last episode has nothing to count to',
      { secondsToNext: 5, episode: { title: TITLE, defaultStreamUrl: null, servers: [filedon], nextEpisodeId: null } },
      video(),
    ],
    [
      "a framed player's end is not seen: no card",
      { chosen: mega, stream: embedded, secondsToNext: 5 },
      { kind: 'frame', url: EMBED, title: TITLE },
    ],
  ])('%s', (_, overrides, expected) => {
    expect(watchBox(facts(overrides))).toEqual(expected);
  });
});

describe('watchBox moving on from a dead player by itself', () => {
  const toMega = serverTarget(mega);
  const toLow = serverTarget(low);
  it.each<[string, Partial<WatchFacts>, WatchBox]>([
    [
      "the chosen server's stream failed: the next server of the same quality",
      { stream: { status: 'failed', message: STREAM_ERROR } },
      switching(filedon.token, toMega, 'filedon 720p'),
    ],
    ['the video failed twice, or stalled', { playback: unplayable }, switching(filedon.token, toMega, 'filedon 720p')],
    [
      'the decoder is missing, which the move carries along',
      { playback: { unplayable: true, missingComponent: true } },
      switching(filedon.token, toMega, 'filedon 720p', true),
    ],
    [
      'a framed player that did not load in time: then the nearest quality',
      { chosen: mega, stream: embedded, stalledFrame: EMBED, tried: new Set([filedon.token]) },
      switching(mega.token, toLow, 'mega 720p'),
    ],
    [
      'the episode page own player that did not load: the server nearest the preferred quality',
      { chosen: null, episode: withOwnPlayer, stalledFrame: OWN },
      switching('default', toMega, 'bawaan'),
    ],
    [
      'every server tried: the second source',
      { chosen: low, tried: new Set([filedon.token, mega.token]), playback: unplayable },
      switching(low.token, toFallback, 'odstream 480p'),
    ],
    [
      "the second source's player that did not load: its next one",
      {
        fallback: { status: 'done', data: found },
        fallbackIndex: 1,
        stalledFrame: 'https://oploverz.example/e/12',
        tried: new Set([filedon.token, mega.token, low.token]),
      },
      switching(
        fallbackKey(1),
        { kind: 'fallback', index: 0, key: fallbackKey(0), label: 'oploverz 480p' },
        'oploverz 720p',
      ),
    ],
    [
      'every player tried: all failed, with a retry of all',
      {
        fallback: { status: 'done', data: found },
        fallbackIndex: 0,
        stalledFrame: 'https://blogger.example/e/12',
        tried: new Set([filedon.token, mega.token, low.token, fallbackKey(1)]),
      },
      allFailed(),
    ],
    [
      'the second source reached by moving on does not have the episode: all failed',
      { fallback: { status: 'done', data: null }, tried: new Set([filedon.token]) },
      allFailed(),
    ],
    [
      'the second source reached by moving on cannot be searched: all failed',
      { fallback: { status: 'failed', message: SEARCH_ERROR }, tried: new Set([filedon.token]) },
      allFailed(),
    ],
    [
      'every server tried and no second source for this episode: all failed',
      { chosen: low, tried: new Set([filedon.token, mega.token]), playback: unplayable, fallbackOffered: false },
      allFailed(),
    ],
    [
      'the decoder missing on the last one: all failed, saying what the system lacks',
      {
        chosen: low,
        tried: new Set([filedon.token, mega.token]),
        playback: { unplayable: true, missingComponent: true },
        fallbackOffered: false,
      },
      allFailed({ missingComponent: true }),
    ],
  ])('%s', (_, overrides, expected) => {
    expect(watchBox(facts(overrides))).toEqual(expected);
  });
});
