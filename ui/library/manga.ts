import { setNotifiedCountsOf, setSeenCountOf, toggleFavoriteOf, type FavoriteArgs } from './favorites';
import { markIds } from './ids';
import { commitLibrary, getLibrary } from './store';

export function recordChapterRead(
  mangaId: string,
  title: string,
  posterUrl: string | null,
  chapterId: string,
  chapterTitle: string,
): void {
  const library = getLibrary();
  const existing = library.reading.find((entry) => entry.mangaId === mangaId);
  const page = existing?.chapterId === chapterId ? existing.page : 0;
  commitLibrary({
    ...library,
    reading: [
      { mangaId, title, posterUrl, chapterId, chapterTitle, readAt: Date.now(), page },
      ...library.reading.filter((entry) => entry.mangaId !== mangaId),
    ],
    readChapterIds: markIds(library.readChapterIds, [chapterId], true),
  });
}

export function saveReadingPage(chapterId: string, page: number): void {
  const library = getLibrary();
  const index = library.reading.findIndex((entry) => entry.chapterId === chapterId);
  const entry = library.reading[index];
  if (!entry || entry.page === page) return;
  commitLibrary({ ...library, reading: library.reading.with(index, { ...entry, page }) });
}

export function markChaptersRead(chapterIds: readonly string[], read: boolean): void {
  const library = getLibrary();
  commitLibrary({ ...library, readChapterIds: markIds(library.readChapterIds, chapterIds, read) });
}

export function removeReadingEntry(mangaId: string): void {
  const library = getLibrary();
  commitLibrary({ ...library, reading: library.reading.filter((entry) => entry.mangaId !== mangaId) });
}

export function clearReadingHistory(): void {
  commitLibrary({ ...getLibrary(), reading: [], readChapterIds: [] });
}

export const toggleMangaFavorite = (...args: FavoriteArgs): void => toggleFavoriteOf('manga', ...args);
export const setSeenChapterCount = (id: string, count: number): void => setSeenCountOf('manga', id, count);
export const setNotifiedChapterCounts = (counts: ReadonlyMap<string, number>): void =>
  setNotifiedCountsOf('manga', counts);
