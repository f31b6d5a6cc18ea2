import { fetchHtml, readListPage, readPage, sourceBase } from '../../source';
import { widenedSearch } from '../kitsu';
import { encodeId, pageBounds, type PagedList } from '../common';
import {
  CHAPTER_NOT_FOUND_TEXT,
  MANGA_NOT_FOUND_TEXT,
  parseMangaChapter,
  parseMangaDetail,
  parseMangaList,
} from './parsers';
import { mangaListPath, mangaSearchPath } from './paths';
import type { ChapterPages, MangaDetail, MangaSummary } from './records';

export async function fetchMangaList(
  category: string,
  page = 1,
  signal?: AbortSignal,
): Promise<PagedList<MangaSummary>> {
  return readListPage(sourceBase('komikuApi') + mangaListPath(category, page), signal, (doc) => {
    const { items, hasNextPage } = parseMangaList(doc, sourceBase('komiku'));
    // The site tells only whether a next page exists, never how many there are.
    return { items, pagination: pageBounds(page, hasNextPage ? page + 1 : null, null) };
  });
}

/** One page of the listing host's own title search. */
export async function searchMangaBase(text: string, signal?: AbortSignal): Promise<MangaSummary[]> {
  const doc = await fetchHtml(sourceBase('komikuApi') + mangaSearchPath(text), signal);
  return parseMangaList(doc, sourceBase('komiku')).items;
}

export async function fetchMangaDetail(id: string, signal?: AbortSignal): Promise<MangaDetail> {
  const base = sourceBase('komiku');
  return readPage(
    `${base}/manga/${encodeId(id)}/`,
    signal,
    (doc) => parseMangaDetail(doc, id, base),
    MANGA_NOT_FOUND_TEXT,
  );
}

export async function fetchMangaChapter(id: string, signal?: AbortSignal): Promise<ChapterPages> {
  const base = sourceBase('komiku');
  return readPage(
    `${base}/${encodeId(id)}/`,
    signal,
    (doc) => parseMangaChapter(doc, id, base),
    CHAPTER_NOT_FOUND_TEXT,
  );
}

/** The listing host's search widened by the alternative titles Kitsu knows, best first. */
export function searchManga(text: string, signal?: AbortSignal): Promise<MangaSummary[]> {
  return widenedSearch(text, 'manga', (query) => searchMangaBase(query, signal), signal);
}
