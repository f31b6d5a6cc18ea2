import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  clearWatchHistory,
  markEpisodesWatched,
  recordEpisodeWatched,
  removeHistoryEntry,
  saveProgress,
  setNotifiedEpisodeCounts,
  setPreferredQuality,
  setSeenEpisodeCount,
  toggleFavorite,
} from './anime';
import { getLibrary } from './store';
import { effectOf, freshLibraryEachTest } from './testing/store-probe';
import { progressMap } from './types';

const favorite = {
  animeId: 'a',
  title: 'A',
  posterUrl: null,
  addedAt: 1,
  seenEpisodeCount: 10,
  notifiedEpisodeCount: null,
};
const probe = freshLibraryEachTest({
  favorites: [favorite, { ...favorite, animeId: 'b' }],
  history: [{ animeId: 'b', animeTitle: 'B', posterUrl: null, episodeId: 'b-1', episodeTitle: 'Ep 1', watchedAt: 1 }],
  watchedEpisodeIds: ['b-1'],
  progress: progressMap([['b-1', { position: 5, duration: 10, updatedAt: 1 }]]),
  preferredQuality: 480,
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_000);
});

describe('anime operations', () => {
  it('puts a second episode of the same anime at the head of the history and marks both watched', () => {
    recordEpisodeWatched('a', 'A', null, 'a-1', 'Ep 1');
    vi.setSystemTime(2_000);
    recordEpisodeWatched('a', 'A', 'https://p/a.jpg', 'a-2', 'Ep 2');
    expect(getLibrary().history.map((e) => [e.animeId, e.episodeId, e.watchedAt])).toEqual([
      ['a', 'a-2', 2_000],
      ['b', 'b-1', 1],
    ]);
    expect(getLibrary().watchedEpisodeIds).toEqual(['b-1', 'a-1', 'a-2']);
    recordEpisodeWatched('a', 'A', null, 'a-1', 'Ep 1');
    expect(getLibrary().watchedEpisodeIds).toEqual(['b-1', 'a-1', 'a-2']);
  });

  it('removes a history entry but keeps its marks and progress', () => {
    removeHistoryEntry('b');
    expect(getLibrary().history).toEqual([]);
    expect(getLibrary().watchedEpisodeIds).toEqual(['b-1']);
    expect(getLibrary().progress['b-1']).toBeDefined();
  });

  it('clears the watch history but keeps favourites and quality', () => {
    clearWatchHistory();
    const library = getLibrary();
    expect([library.history, library.watchedEpisodeIds, Object.keys(library.progress)]).toEqual([[], [], []]);
    expect(library.favorites).toHaveLength(2);
    expect(library.preferredQuality).toBe(480);
  });

  it('marks in the given order and unmarks every given id', () => {
    markEpisodesWatched(['c', 'b-1', 'd', 'c'], true);
    expect(getLibrary().watchedEpisodeIds).toEqual(['b-1', 'c', 'd']);
    markEpisodesWatched(['b-1', 'd', 'x'], false);
    expect(getLibrary().watchedEpisodeIds).toEqual(['c']);
  });

  it('saves progress unclamped with the time of saving', () => {
    saveProgress('b-1', 12, 10);
    saveProgress('constructor', 3, 10);
    expect(getLibrary().progress['b-1']).toEqual({ position: 12, duration: 10, updatedAt: 1_000 });
    expect(getLibrary().progress['constructor']).toEqual({ position: 3, duration: 10, updatedAt: 1_000 });
  });

  it.each([
    ['duration 0', 5, 0],
    ['negative duration', 5, -1],
    ['NaN position', Number.NaN, 10],
    ['infinite duration', 5, Number.POSITIVE_INFINITY],
  ])('saveProgress with %s does nothing', (_, position, duration) => {
    expect(effectOf(probe, () => saveProgress('b-1', position, duration))).toEqual({
      changed: false,
      wrote: 0,
      notified: 0,
    });
  });

  it('toggles a favourite off and back on with a new time and the counts passed', () => {
    toggleFavorite('a', 'A', null, 99, 99);
    expect(getLibrary().favorites.map((f) => f.animeId)).toEqual(['b']);
    vi.setSystemTime(5_000);
    toggleFavorite('a', 'A', null, 12, null);
    expect(getLibrary().favorites[0]).toEqual({ ...favorite, addedAt: 5_000, seenEpisodeCount: 12 });
  });

  it('sets the seen count of every favourite with the id, and does nothing when it is already held', () => {
    setSeenEpisodeCount('a', 11);
    expect(getLibrary().favorites.map((f) => f.seenEpisodeCount)).toEqual([11, 10]);
    for (const [id, count] of [
      ['a', 11],
      ['missing', 3],
    ] as const) {
      expect(effectOf(probe, () => setSeenEpisodeCount(id, count))).toEqual({ changed: false, wrote: 0, notified: 0 });
    }
  });

  it('records notified totals only for the favourites in the map', () => {
    setNotifiedEpisodeCounts(new Map([['b', 12]]));
    expect(getLibrary().favorites.map((f) => f.notifiedEpisodeCount)).toEqual([null, 12]);
  });

  it('stores the preferred quality, null included', () => {
    setPreferredQuality(720);
    expect(getLibrary().preferredQuality).toBe(720);
    setPreferredQuality(null);
    expect(getLibrary().preferredQuality).toBeNull();
  });

  it('writes once and notifies once for each change', () => {
    expect(effectOf(probe, () => toggleFavorite('c', 'C', null, null, null))).toEqual({
      changed: true,
      wrote: 1,
      notified: 1,
    });
  });
});
