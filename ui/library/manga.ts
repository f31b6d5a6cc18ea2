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

export function toggleMangaFavorite(
  mangaId: string,
  title: string,
  posterUrl: string | null,
  seenChapterCount: number | null,
  notifiedChapterCount: number | null,
): void {
  const library = getLibrary();
  const mangaFavorites = library.mangaFavorites.some((favorite) => favorite.mangaId === mangaId)
    ? library.mangaFavorites.filter((favorite) => favorite.mangaId !== mangaId)
    : [
        { mangaId, title, posterUrl, addedAt: Date.now(), seenChapterCount, notifiedChapterCount },
        ...library.mangaFavorites,
      ];
  commitLibrary({ ...library, mangaFavorites });
}

export function setSeenChapterCount(mangaId: string, count: number): void {
  const library = getLibrary();
  const first = library.mangaFavorites.find((favorite) => favorite.mangaId === mangaId);
  if (!first || first.seenChapterCount === count) return;
  commitLibrary({
    ...library,
    mangaFavorites: library.mangaFavorites.map((favorite) =>
      favorite.mangaId === mangaId ? { ...favorite, seenChapterCount: count } : favorite,
    ),
  });
}

export function setNotifiedChapterCounts(counts: ReadonlyMap<string, number>): void {
  const library = getLibrary();
  commitLibrary({
    ...library,
    mangaFavorites: library.mangaFavorites.map((favorite) => {
      const notified = counts.get(favorite.mangaId);
      return notified === undefined ? favorite : { ...favorite, notifiedChapterCount: notified };
    }),
  });
}
