// The single persistent record of the user's data. Screens get it read-only.

export interface HistoryEntry {
  readonly animeId: string;
  readonly animeTitle: string;
  readonly posterUrl: string | null;
  readonly episodeId: string;
  readonly episodeTitle: string;
  readonly watchedAt: number;
}

export interface AnimeFavorite {
  readonly animeId: string;
  readonly title: string;
  readonly posterUrl: string | null;
  readonly addedAt: number;
  readonly seenEpisodeCount: number | null;
  readonly notifiedEpisodeCount: number | null;
}

export interface ProgressEntry {
  readonly position: number;
  readonly duration: number;
  readonly updatedAt: number;
}

export interface ReadingEntry {
  readonly mangaId: string;
  readonly title: string;
  readonly posterUrl: string | null;
  readonly chapterId: string;
  readonly chapterTitle: string;
  readonly readAt: number;
  readonly page: number;
}

export interface MangaFavorite {
  readonly mangaId: string;
  readonly title: string;
  readonly posterUrl: string | null;
  readonly addedAt: number;
  readonly seenChapterCount: number | null;
  readonly notifiedChapterCount: number | null;
}

/** Keyed by episode id (or movie id). Built without a prototype, so any id is just a key. */
export type ProgressMap = Readonly<Record<string, ProgressEntry>>;

export interface Library {
  readonly version: 1;
  readonly history: readonly HistoryEntry[];
  readonly favorites: readonly AnimeFavorite[];
  readonly watchedEpisodeIds: readonly string[];
  readonly progress: ProgressMap;
  readonly preferredQuality: number | null;
  readonly reading: readonly ReadingEntry[];
  readonly readChapterIds: readonly string[];
  readonly mangaFavorites: readonly MangaFavorite[];
}

/** A map whose lookups never reach Object.prototype ("constructor", "__proto__" are ordinary ids). */
export function progressMap(entries: Iterable<readonly [string, ProgressEntry]>): ProgressMap {
  const map: Record<string, ProgressEntry> = Object.create(null);
  for (const [id, entry] of entries) map[id] = entry;
  return map;
}

export function emptyLibrary(): Library {
  return {
    version: 1,
    history: [],
    favorites: [],
    watchedEpisodeIds: [],
    progress: progressMap([]),
    preferredQuality: null,
    reading: [],
    readChapterIds: [],
    mangaFavorites: [],
  };
}
