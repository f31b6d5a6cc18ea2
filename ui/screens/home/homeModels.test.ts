import { describe, expect, it } from 'vitest';
import type { HistoryEntry } from '../../library';
import { continueAction, continueCardModel } from './continueWatching';
import { scoreValue, topScored } from './ranking';

const entry = (episodeTitle: string): HistoryEntry => ({
  animeId: 'frieren',
  animeTitle: 'Frieren',
  posterUrl: null,
  episodeId: 'frieren-ep-5',
  episodeTitle,
  watchedAt: 0,
});
const episodes = [
  { id: 'frieren-ep-6', title: 'Frieren Episode 6' },
  { id: 'frieren-ep-5', title: 'Frieren Episode 5' },
];

describe('continue-watching card', () => {
  it.each([
    [
      'nearly done with a new next episode',
      1380,
      new Set<string>(),
      { finished: true, nextIsNew: true, minutesLeft: 1 },
    ],
    ['half way', 600, new Set<string>(), { finished: false, nextIsNew: true, minutesLeft: 14 }],
    ['next already watched', 1380, new Set(['frieren-ep-6']), { finished: true, nextIsNew: false, minutesLeft: 1 }],
    ['at the very end', 1440, new Set<string>(), { finished: true, nextIsNew: true, minutesLeft: null }],
    ['40 s left', 1400, new Set<string>(), { finished: true, nextIsNew: true, minutesLeft: 1 }],
    ['80 s left', 1360, new Set<string>(), { finished: true, nextIsNew: true, minutesLeft: 2 }],
    ['110 s left', 1330, new Set<string>(), { finished: false, nextIsNew: true, minutesLeft: 2 }],
  ])('%s', (_, position, watched, expected) => {
    const model = continueCardModel(entry('Episode 5'), { position, duration: 1440, updatedAt: 0 }, episodes, watched);
    expect(model).toMatchObject({ ...expected, episodeNumber: 5 });
    expect(model.nextEpisode?.id).toBe('frieren-ep-6');
  });

  it('offers no next episode before the details arrive, without a number, or without progress finishing it', () => {
    expect(continueCardModel(entry('Episode 5'), undefined, undefined, new Set()).nextEpisode).toBeNull();
    const special = continueCardModel(entry('OVA'), undefined, episodes, new Set());
    expect(special).toMatchObject({ episodeNumber: undefined, nextEpisode: null, finished: false, minutesLeft: null });
    expect(continueCardModel(entry('Episode 5'), undefined, episodes, new Set()).finished).toBe(false);
  });

  it('offers the next whole episode, not the half one before it, and nothing after a half one', () => {
    const withHalf = [
      { id: 'frieren-ep-6', title: 'Episode 6' },
      { id: 'frieren-ep-5-5', title: 'Episode 5.5' },
      { id: 'frieren-ep-5', title: 'Episode 5' },
      { id: 'frieren-ep-4-5', title: 'Episode 4.5' },
      { id: 'frieren-ep-4', title: 'Episode 4' },
    ];
    expect(continueCardModel(entry('Episode 4'), undefined, withHalf, new Set()).nextEpisode?.id).toBe('frieren-ep-5');
    expect(continueCardModel(entry('Episode 4.5'), undefined, withHalf, new Set())).toMatchObject({
      episodeNumber: undefined,
      nextEpisode: null,
    });
  });

  const movie: HistoryEntry = {
    animeId: 'oploverz:kimi-no-na-wa',
    animeTitle: 'Kimi no Na wa',
    posterUrl: null,
    episodeId: 'oploverz:kimi-no-na-wa',
    episodeTitle: 'Movie',
    watchedAt: 0,
  };
  it.each<[string, HistoryEntry, number | null, { episodeId: string; label: string }]>([
    [
      'a finished episode with the next out',
      entry('Episode 5'),
      1400,
      { episodeId: 'frieren-ep-6', label: ' Tonton Ep 6' },
    ],
    ['an episode half way', entry('Episode 5'), 600, { episodeId: 'frieren-ep-5', label: ' Lanjut Ep 5' }],
    ['an episode without a number', entry('OVA'), null, { episodeId: 'frieren-ep-5', label: ' Lanjut Ep OVA' }],
    ['a movie half way', movie, 600, { episodeId: 'oploverz:kimi-no-na-wa', label: ' Lanjut nonton' }],
    ['a movie at its end', movie, 1440, { episodeId: 'oploverz:kimi-no-na-wa', label: ' Lanjut nonton' }],
  ])('the button of %s', (_, history, position, expected) => {
    const progress = position === null ? undefined : { position, duration: 1440, updatedAt: 0 };
    expect(continueAction(history, continueCardModel(history, progress, episodes, new Set()))).toEqual(expected);
  });
});

describe('ranking', () => {
  it.each([
    ['8.5', 8.5],
    [' 7,25 / 10', 7.25],
    ['9', 9],
    ['N/A', null],
    ['', null],
    [null, null],
  ])('reads the score %j as %s', (text, value) => expect(scoreValue(text)).toBe(value));

  it('keeps the list order for equal scores, drops the unscored and keeps ten', () => {
    const items = ['a', 'b', 'c', 'd', ...Array.from({ length: 12 }, (_, index) => `x${index}`)];
    const scores: Record<string, number | null> = { a: 8.5, b: null, c: 9.1, d: 8.5 };
    const ranked = topScored(items, (item) => scores[item] ?? (item.startsWith('x') ? 5 : null));
    expect(ranked.slice(0, 3).map((entry) => [entry.item, entry.rank])).toEqual([
      ['c', 1],
      ['a', 2],
      ['d', 3],
    ]);
    expect(ranked).toHaveLength(10);
    expect(ranked.some((entry) => entry.item === 'b')).toBe(false);
  });

  it('ranks a high score that comes after the first ten scored items', () => {
    const items = [...Array.from({ length: 12 }, (_, index) => `x${index}`), 'late'];
    const ranked = topScored(items, (item) => (item === 'late' ? 9 : 5));
    expect(ranked[0]).toMatchObject({ item: 'late', rank: 1 });
  });
});
