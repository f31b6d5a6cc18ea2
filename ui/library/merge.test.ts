import { describe, expect, it } from 'vitest';
import { mergeLibraries } from './merge';
import { emptyLibrary, progressMap, type Library } from './types';

const entry = { animeId: 'a', animeTitle: 'A', posterUrl: null, episodeId: 'a-1', episodeTitle: 'Ep 1', watchedAt: 10 };
const favorite = {
  animeId: 'a',
  title: 'A',
  posterUrl: null,
  addedAt: 10,
  seenEpisodeCount: 3,
  notifiedEpisodeCount: 3,
};
const reading = {
  mangaId: 'm',
  title: 'M',
  posterUrl: null,
  chapterId: 'm-1',
  chapterTitle: 'Ch 1',
  readAt: 10,
  page: 1,
};
const mangaFavorite = {
  mangaId: 'm',
  title: 'M',
  posterUrl: null,
  addedAt: 10,
  seenChapterCount: 1,
  notifiedChapterCount: 1,
};

function library(fields: Partial<Library>): Library {
  return { ...emptyLibrary(), ...fields };
}

describe('mergeLibraries', () => {
  it.each([
    ['equal times keep the local entry', 10, 'local'],
    ['an older import loses', 9, 'local'],
    ['a newer import replaces the entry whole', 11, 'imported'],
  ])('%s', (_, importedTime, winner) => {
    const local = library({
      history: [entry],
      favorites: [favorite],
      reading: [reading],
      mangaFavorites: [mangaFavorite],
    });
    const imported = library({
      history: [{ ...entry, episodeId: 'a-2', watchedAt: importedTime }],
      favorites: [{ ...favorite, addedAt: importedTime, seenEpisodeCount: null, notifiedEpisodeCount: null }],
      reading: [{ ...reading, chapterId: 'm-2', readAt: importedTime, page: 0 }],
      mangaFavorites: [{ ...mangaFavorite, addedAt: importedTime, seenChapterCount: 9 }],
    });
    const merged = mergeLibraries(local, imported);
    const expected = winner === 'local' ? local : imported;
    expect([merged.history, merged.favorites, merged.reading, merged.mangaFavorites]).toEqual([
      expected.history,
      expected.favorites,
      expected.reading,
      expected.mangaFavorites,
    ]);
  });

  it('orders merged entries newest first with one per anime', () => {
    const merged = mergeLibraries(
      library({ history: [{ ...entry, animeId: 'b', watchedAt: 30 }, entry] }),
      library({
        history: [
          { ...entry, animeId: 'c', watchedAt: 20 },
          { ...entry, watchedAt: 40 },
        ],
      }),
    );
    expect(merged.history.map((e) => [e.animeId, e.watchedAt])).toEqual([
      ['a', 40],
      ['b', 30],
      ['c', 20],
    ]);
  });

  it.each([
    [480, 720, 480],
    [null, 720, 720],
    [360, null, 360],
  ])('keeps local quality %j over imported %j, giving %j', (local, imported, merged) => {
    expect(
      mergeLibraries(library({ preferredQuality: local }), library({ preferredQuality: imported })).preferredQuality,
    ).toBe(merged);
  });

  it('unites marks, local order first', () => {
    const merged = mergeLibraries(
      library({ watchedEpisodeIds: ['x', 'y'], readChapterIds: ['c'] }),
      library({ watchedEpisodeIds: ['z', 'x'], readChapterIds: ['d', 'c'] }),
    );
    expect([merged.watchedEpisodeIds, merged.readChapterIds]).toEqual([
      ['x', 'y', 'z'],
      ['c', 'd'],
    ]);
  });

  it('takes the later progress per episode, the local one on equal times', () => {
    const merged = mergeLibraries(
      library({
        progress: progressMap([
          ['same', { position: 1, duration: 9, updatedAt: 5 }],
          ['older', { position: 1, duration: 9, updatedAt: 5 }],
          ['local-only', { position: 1, duration: 9, updatedAt: 5 }],
        ]),
      }),
      library({
        progress: progressMap([
          ['same', { position: 2, duration: 9, updatedAt: 5 }],
          ['older', { position: 2, duration: 9, updatedAt: 6 }],
          ['__proto__', { position: 2, duration: 9, updatedAt: 6 }],
        ]),
      }),
    );
    expect(Object.entries(merged.progress).map(([id, p]) => [id, p.position])).toEqual([
      ['same', 1],
      ['older', 2],
      ['local-only', 1],
      ['__proto__', 2],
    ]);
  });
});
