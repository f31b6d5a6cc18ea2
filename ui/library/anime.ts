import { setNotifiedCountsOf, setSeenCountOf, toggleFavoriteOf, type FavoriteArgs } from './favorites';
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

export const toggleFavorite = (...args: FavoriteArgs): void => toggleFavoriteOf('anime', ...args);
export const setSeenEpisodeCount = (id: string, count: number): void => setSeenCountOf('anime', id, count);
export const setNotifiedEpisodeCounts = (counts: ReadonlyMap<string, number>): void =>
  setNotifiedCountsOf('anime', counts);

export function setPreferredQuality(quality: number | null): void {
  commitLibrary({ ...getLibrary(), preferredQuality: quality });
}
