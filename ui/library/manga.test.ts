import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  clearReadingHistory,
  markChaptersRead,
  recordChapterRead,
  removeReadingEntry,
  saveReadingPage,
  setNotifiedChapterCounts,
  setSeenChapterCount,
  toggleMangaFavorite,
} from './manga';
import { getLibrary } from './store';
import { effectOf, freshLibraryEachTest } from './testing/store-probe';

const mangaFavorite = {
  mangaId: 'm',
  title: 'M',
  posterUrl: null,
  addedAt: 1,
  seenChapterCount: 4,
  notifiedChapterCount: 4,
};
const probe = freshLibraryEachTest({
  reading: [
    { mangaId: 'm', title: 'M', posterUrl: null, chapterId: 'm-2', chapterTitle: 'Ch 2', readAt: 1, page: 7 },
    { mangaId: 'n', title: 'N', posterUrl: null, chapterId: 'n-1', chapterTitle: 'Ch 1', readAt: 0, page: 2 },
  ],
  readChapterIds: ['m-2', 'n-1'],
  mangaFavorites: [mangaFavorite],
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_000);
});

describe('manga operations', () => {
  it.each([
    ['the chapter already recorded keeps its page', 'm-2', 7],
    ['another chapter starts at the top', 'm-3', 0],
  ])('opening %s', (_, chapterId, page) => {
    recordChapterRead('n', 'N', null, 'n-5', 'Ch 5');
    recordChapterRead('m', 'M', null, chapterId, 'Ch');
    expect(getLibrary().reading.map((e) => [e.mangaId, e.chapterId, e.page, e.readAt])).toEqual([
      ['m', chapterId, page, 1_000],
      ['n', 'n-5', 0, 1_000],
    ]);
    expect(getLibrary().readChapterIds).toEqual(['m-2', 'n-1', 'n-5', ...(chapterId === 'm-2' ? [] : [chapterId])]);
  });

  it('saves the page of the entry with the chapter in place', () => {
    saveReadingPage('n-1', 9);
    expect(getLibrary().reading.map((e) => [e.mangaId, e.page, e.readAt])).toEqual([
      ['m', 7, 1],
      ['n', 9, 0],
    ]);
  });

  it.each([
    ['a chapter without reading entry', 'x-1', 3],
    ['the page already stored', 'm-2', 7],
  ])('saveReadingPage for %s does nothing', (_, chapterId, page) => {
    expect(effectOf(probe, () => saveReadingPage(chapterId, page))).toEqual({ changed: false, wrote: 0, notified: 0 });
  });

  it('marks and unmarks chapters', () => {
    markChaptersRead(['m-3', 'm-2'], true);
    expect(getLibrary().readChapterIds).toEqual(['m-2', 'n-1', 'm-3']);
    markChaptersRead(['m-2'], false);
    expect(getLibrary().readChapterIds).toEqual(['n-1', 'm-3']);
  });

  it('removes a reading entry but keeps its read marks', () => {
    removeReadingEntry('m');
    expect(getLibrary().reading.map((e) => e.mangaId)).toEqual(['n']);
    expect(getLibrary().readChapterIds).toEqual(['m-2', 'n-1']);
  });

  it('clears the reading history but keeps manga favourites', () => {
    clearReadingHistory();
    expect([getLibrary().reading, getLibrary().readChapterIds]).toEqual([[], []]);
    expect(getLibrary().mangaFavorites).toEqual([mangaFavorite]);
  });

  it('toggles a manga favourite off and back on with the counts passed', () => {
    toggleMangaFavorite('m', 'M', null, 1, 1);
    expect(getLibrary().mangaFavorites).toEqual([]);
    toggleMangaFavorite('m', 'M', 'https://p/m.jpg', 20, null);
    expect(getLibrary().mangaFavorites).toEqual([
      {
        ...mangaFavorite,
        posterUrl: 'https://p/m.jpg',
        addedAt: 1_000,
        seenChapterCount: 20,
        notifiedChapterCount: null,
      },
    ]);
  });

  it('sets seen and notified chapter counts, and an unchanged seen count does nothing', () => {
    expect(effectOf(probe, () => setSeenChapterCount('m', 4))).toEqual({ changed: false, wrote: 0, notified: 0 });
    setSeenChapterCount('m', 6);
    setNotifiedChapterCounts(new Map([['m', 6]]));
    expect(getLibrary().mangaFavorites[0]).toMatchObject({ seenChapterCount: 6, notifiedChapterCount: 6 });
  });
});
