import { markIds } from './ids';
import { commitLibrary, getLibrary } from './store';
import { progressMap } from './types';

export function recordEpisodeWatched(
  animeId: string,
  animeTitle: string,
  posterUrl: string | null,
  episodeId: string,
  episodeTitle: string,
): void {
  const library = getLibrary();
  commitLibrary({
    ...library,
    history: [
      { animeId, animeTitle, posterUrl, episodeId, episodeTitle, watchedAt: Date.now() },
      ...library.history.filter((entry) => entry.animeId !== animeId),
    ],
    watchedEpisodeIds: markIds(library.watchedEpisodeIds, [episodeId], true),
  });
}

export function removeHistoryEntry(animeId: string): void {
  const library = getLibrary();
  commitLibrary({ ...library, history: library.history.filter((entry) => entry.animeId !== animeId) });
}

export function clearWatchHistory(): void {
  commitLibrary({ ...getLibrary(), history: [], watchedEpisodeIds: [], progress: progressMap([]) });
}

export function markEpisodesWatched(episodeIds: readonly string[], watched: boolean): void {
  const library = getLibrary();
  commitLibrary({ ...library, watchedEpisodeIds: markIds(library.watchedEpisodeIds, episodeIds, watched) });
}

export function saveProgress(episodeId: string, position: number, duration: number): void {
  if (!Number.isFinite(position) || !Number.isFinite(duration) || duration <= 0) return;
  const library = getLibrary();
  const entry = { position, duration, updatedAt: Date.now() };
  commitLibrary({ ...library, progress: progressMap([...Object.entries(library.progress), [episodeId, entry]]) });
}

export function toggleFavorite(
  animeId: string,
  title: string,
  posterUrl: string | null,
  seenEpisodeCount: number | null,
  notifiedEpisodeCount: number | null,
): void {
  const library = getLibrary();
  const favorites = library.favorites.some((favorite) => favorite.animeId === animeId)
    ? library.favorites.filter((favorite) => favorite.animeId !== animeId)
    : [
        { animeId, title, posterUrl, addedAt: Date.now(), seenEpisodeCount, notifiedEpisodeCount },
        ...library.favorites,
      ];
  commitLibrary({ ...library, favorites });
}

export function setSeenEpisodeCount(animeId: string, count: number): void {
  const library = getLibrary();
  const first = library.favorites.find((favorite) => favorite.animeId === animeId);
  if (!first || first.seenEpisodeCount === count) return;
  commitLibrary({
    ...library,
    favorites: library.favorites.map((favorite) =>
      favorite.animeId === animeId ? { ...favorite, seenEpisodeCount: count } : favorite,
    ),
  });
}

export function setNotifiedEpisodeCounts(counts: ReadonlyMap<string, number>): void {
  const library = getLibrary();
  commitLibrary({
    ...library,
    favorites: library.favorites.map((favorite) => {
      const notified = counts.get(favorite.animeId);
      return notified === undefined ? favorite : { ...favorite, notifiedEpisodeCount: notified };
    }),
  });
}

export function setPreferredQuality(quality: number | null): void {
  commitLibrary({ ...getLibrary(), preferredQuality: quality });
}
