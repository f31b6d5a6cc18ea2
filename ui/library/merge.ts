import { favoritesOf, withFavorites, type FavoriteView, type Kind } from './kinds';
import { progressMap, type HistoryEntry, type Library, type ProgressEntry, type ReadingEntry } from './types';

interface Newest<T> {
  key: (item: T) => string;
  time: (item: T) => number;
}

/** Newest first, one element per key; the stable sort lets the local element win on equal times. */
function newestPerKey<T>(local: readonly T[], imported: readonly T[], { key, time }: Newest<T>) {
  const sorted = [...local, ...imported].sort((a, b) => time(b) - time(a));
  const seen = new Set<string>();
  return sorted.filter((item) => {
    if (seen.has(key(item))) return false;
    seen.add(key(item));
    return true;
  });
}

function unitedIds(local: readonly string[], imported: readonly string[]): string[] {
  return [...new Set([...local, ...imported])];
}

function laterProgress(local: Library['progress'], imported: Library['progress']) {
  const merged = new Map<string, ProgressEntry>(Object.entries(local));
  for (const [id, entry] of Object.entries(imported)) {
    const mine = merged.get(id);
    if (!mine || entry.updatedAt > mine.updatedAt) merged.set(id, entry);
  }
  return progressMap(merged);
}

const HISTORY: Newest<HistoryEntry> = { key: (entry) => entry.animeId, time: (entry) => entry.watchedAt };
const READING: Newest<ReadingEntry> = { key: (entry) => entry.mangaId, time: (entry) => entry.readAt };
const FAVORITE: Newest<FavoriteView> = { key: (favorite) => favorite.id, time: (favorite) => favorite.addedAt };

/** Everything of both records; an import never removes anything the user had. */
export function mergeLibraries(local: Library, imported: Library): Library {
  const favorites = (kind: Kind) => newestPerKey(favoritesOf(local, kind), favoritesOf(imported, kind), FAVORITE);
  const merged: Library = {
    version: 1,
    history: newestPerKey(local.history, imported.history, HISTORY),
    favorites: [],
    watchedEpisodeIds: unitedIds(local.watchedEpisodeIds, imported.watchedEpisodeIds),
    progress: laterProgress(local.progress, imported.progress),
    preferredQuality: local.preferredQuality ?? imported.preferredQuality,
    reading: newestPerKey(local.reading, imported.reading, READING),
    readChapterIds: unitedIds(local.readChapterIds, imported.readChapterIds),
    mangaFavorites: [],
  };
  return withFavorites(withFavorites(merged, 'anime', favorites('anime')), 'manga', favorites('manga'));
}
