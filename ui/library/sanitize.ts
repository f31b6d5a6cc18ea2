import { fieldsOf, finiteNumber, nonEmptyString, own, type Fields } from '../host/narrow';
import { FAVORITE_FIELDS, withFavorites, type Kind } from './kinds';
import { progressMap, type HistoryEntry, type Library, type ProgressEntry, type ReadingEntry } from './types';

// Stored text and backup files are outside input: every field is read as an own property and
// narrowed, so inherited names ("constructor", "__proto__") and wrong types never get through.

function count(value: unknown): number | null {
  return Number.isInteger(value) && (value as number) >= 0 ? (value as number) : null;
}

function optionalString(value: unknown): string | null {
  return nonEmptyString(value) ? value : null;
}

function recordsOf<T>(value: unknown, rebuild: (fields: Fields) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  const kept: T[] = [];
  for (const element of value) {
    const fields = fieldsOf(element);
    const record = fields && rebuild(fields);
    if (record) kept.push(record);
  }
  return kept;
}

function uniqueIds(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter(nonEmptyString))];
}

function historyEntry(fields: Fields): HistoryEntry | null {
  const animeId = own(fields, 'animeId');
  const animeTitle = own(fields, 'animeTitle');
  const episodeId = own(fields, 'episodeId');
  const watchedAt = own(fields, 'watchedAt');
  if (!nonEmptyString(animeId) || !nonEmptyString(animeTitle) || !nonEmptyString(episodeId)) return null;
  if (!finiteNumber(watchedAt)) return null;
  const episodeTitle = own(fields, 'episodeTitle');
  return {
    animeId,
    animeTitle,
    posterUrl: optionalString(own(fields, 'posterUrl')),
    episodeId,
    episodeTitle: nonEmptyString(episodeTitle) ? episodeTitle : episodeId,
    watchedAt,
  };
}

function favorite(kind: Kind) {
  const names = FAVORITE_FIELDS[kind];
  return (fields: Fields) => {
    const id = own(fields, names.id);
    const title = own(fields, 'title');
    const addedAt = own(fields, 'addedAt');
    if (!nonEmptyString(id) || !nonEmptyString(title) || !finiteNumber(addedAt)) return null;
    const posterUrl = optionalString(own(fields, 'posterUrl'));
    return {
      id,
      title,
      posterUrl,
      addedAt,
      seen: count(own(fields, names.seen)),
      notified: count(own(fields, names.notified)),
    };
  };
}

function progressEntry(value: unknown): ProgressEntry | null {
  const fields = fieldsOf(value);
  if (!fields) return null;
  const position = own(fields, 'position');
  const duration = own(fields, 'duration');
  const updatedAt = own(fields, 'updatedAt');
  if (!finiteNumber(position) || !finiteNumber(duration) || duration <= 0 || !finiteNumber(updatedAt)) return null;
  return { position: Math.min(Math.max(position, 0), duration), duration, updatedAt };
}

function progress(value: unknown) {
  const fields = fieldsOf(value);
  if (!fields) return progressMap([]);
  const kept: [string, ProgressEntry][] = [];
  for (const [id, stored] of Object.entries(fields)) {
    const entry = progressEntry(stored);
    if (id.length > 0 && entry) kept.push([id, entry]);
  }
  return progressMap(kept);
}

function readingEntry(fields: Fields): ReadingEntry | null {
  const mangaId = own(fields, 'mangaId');
  const title = own(fields, 'title');
  const chapterId = own(fields, 'chapterId');
  const readAt = own(fields, 'readAt');
  if (!nonEmptyString(mangaId) || !nonEmptyString(title) || !nonEmptyString(chapterId)) return null;
  if (!finiteNumber(readAt)) return null;
  const chapterTitle = own(fields, 'chapterTitle');
  return {
    mangaId,
    title,
    posterUrl: optionalString(own(fields, 'posterUrl')),
    chapterId,
    chapterTitle: nonEmptyString(chapterTitle) ? chapterTitle : chapterId,
    readAt,
    page: count(own(fields, 'page')) ?? 0,
  };
}

/** The stored or imported value as a valid record, or null when it is not a version-1 library at all. */
export function sanitizeLibrary(value: unknown): Library | null {
  const fields = fieldsOf(value);
  if (!fields || own(fields, 'version') !== 1) return null;
  const quality = own(fields, 'preferredQuality');
  const library: Library = {
    version: 1,
    history: recordsOf(own(fields, 'history'), historyEntry),
    favorites: [],
    watchedEpisodeIds: uniqueIds(own(fields, 'watchedEpisodeIds')),
    progress: progress(own(fields, 'progress')),
    preferredQuality: Number.isInteger(quality) && (quality as number) > 0 ? (quality as number) : null,
    reading: recordsOf(own(fields, 'reading'), readingEntry),
    readChapterIds: uniqueIds(own(fields, 'readChapterIds')),
    mangaFavorites: [],
  };
  const favorites = (kind: Kind) => recordsOf(own(fields, FAVORITE_FIELDS[kind].list), favorite(kind));
  return withFavorites(withFavorites(library, 'anime', favorites('anime')), 'manga', favorites('manga'));
}
