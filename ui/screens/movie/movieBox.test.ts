import { describe, expect, it } from 'vitest';
import type { MovieStream } from '../../adapters/catalogue';
import { movieBox, type MovieBox, type MovieFacts } from './movieBox';

const FILE = 'https://cdn.filedon.co/v/KnNw720.mp4';
const FRAME = 'https://blogger.example/e/knnw';
const streams: MovieStream[] = [
  { embedUrl: 'https://filedon.co/e/knnw', quality: '720p', source: { kind: 'video', url: FILE } },
  { embedUrl: FRAME, quality: '1080p', source: { kind: 'embed', url: FRAME } },
];
const UNPLAYABLE = 'Video tidak bisa diputar. Coba server lain.';

/** The list arrived, the first stream (a direct video) playing, nothing failed. */
function facts(overrides: Partial<MovieFacts> = {}): MovieFacts {
  return {
    streams: { status: 'done', data: streams },
    playingIndex: 0,
    playback: { unplayable: false, missingComponent: false },
    ...overrides,
  };
}

describe('movieBox', () => {
  it.each<[string, Partial<MovieFacts>, MovieBox]>([
    ['the stream list loading', { streams: { status: 'pending' } }, { kind: 'loading', message: 'Memuat pemutar…' }],
    [
      'the stream list failed, even after a video failed for good',
      {
        streams: { status: 'failed', message: 'Pemutar movie ini tidak tersedia.' },
        playback: { unplayable: true, missingComponent: false },
      },
      { kind: 'failed', message: 'Pemutar movie ini tidak tersedia.' },
    ],
    ['a direct video', {}, { kind: 'video', url: FILE }],
    ['a player page', { playingIndex: 1 }, { kind: 'frame', url: FRAME }],
    ['the first stream when the index is beyond the list', { playingIndex: 7 }, { kind: 'video', url: FILE }],
    [
      'the video failed twice',
      { playback: { unplayable: true, missingComponent: false } },
      { kind: 'unplayable', message: UNPLAYABLE, missingComponent: false },
    ],
    [
      'the decoder is missing',
      { playback: { unplayable: true, missingComponent: true } },
      { kind: 'unplayable', message: UNPLAYABLE, missingComponent: true },
    ],
    ['an empty list', { streams: { status: 'done', data: [] } }, { kind: 'nothing' }],
  ])('%s', (_, overrides, expected) => {
    expect(movieBox(facts(overrides))).toEqual(expected);
  });
});
