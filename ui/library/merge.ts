import { progressMap, type Library, type ProgressEntry } from './types';

/** Newest first, one element per key; the stable sort lets the local element win on equal times. */
function newestPerKey<T>(
  local: readonly T[],
  imported: readonly T[],
  key: (item: T) => string,
  time: (item: T) => number,
) {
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

/** Everything of both records; an import never removes anything the user had. */
export function mergeLibraries(local: Library, imported: Library): Library {
  return {
    version: 1,
    history: newestPerKey(
      local.history,
      imported.history,
      (entry) => entry.animeId,
      (entry) => entry.watchedAt,
    ),
    favorites: newestPerKey(
      local.favorites,
      imported.favorites,
      (favorite) => favorite.animeId,
      (favorite) => favorite.addedAt,
    ),
    watchedEpisodeIds: unitedIds(local.watchedEpisodeIds, imported.watchedEpisodeIds),
    progress: laterProgress(local.progress, imported.progress),
    preferredQuality: local.preferredQuality ?? imported.preferredQuality,
    reading: newestPerKey(
      local.reading,
      imported.reading,
      (entry) => entry.mangaId,
      (entry) => entry.readAt,
    ),
    readChapterIds: unitedIds(local.readChapterIds, imported.readChapterIds),
    mangaFavorites: newestPerKey(
      local.mangaFavorites,
      imported.mangaFavorites,
      (favorite) => favorite.mangaId,
      (favorite) => favorite.addedAt,
    ),
  };
}
