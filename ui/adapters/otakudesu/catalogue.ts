import { readListPage, readPage, sourceBase } from '../../source';
import { widenedSearch } from '../kitsu';
import { parseGenreCards, parseSearchCards, toListItems } from './cards';
import { parseGenres, parseHome, parseSchedule, parseStatusList } from './catalogue-parsers';
import { encodeId, type AnimeListItem, type NamedLink, type PagedList } from '../common';
import { parsePagination } from './pagination';
import type { HomeLists, ScheduleDay } from './records';

export type AnimeStatus = 'ongoing' | 'complete';

function otakudesuPage<T>(path: string, signal: AbortSignal | undefined, parse: (doc: Document) => T): Promise<T> {
  return readPage(sourceBase('otakudesu') + path, signal, parse);
}

function pageSuffix(page: number): string {
  return page > 1 ? `page/${page}/` : '';
}

export async function fetchHome(signal?: AbortSignal): Promise<HomeLists> {
  return otakudesuPage('/', signal, parseHome);
}

export async function fetchAnimeList(
  status: AnimeStatus,
  page = 1,
  signal?: AbortSignal,
): Promise<PagedList<AnimeListItem>> {
  return readListPage(`${sourceBase('otakudesu')}/${status}-anime/${pageSuffix(page)}`, signal, (doc) => ({
    items: parseStatusList(doc, status === 'complete' ? 'completed' : 'ongoing'),
    pagination: parsePagination(doc, page),
  }));
}

export async function fetchGenres(signal?: AbortSignal): Promise<NamedLink[]> {
  return otakudesuPage('/genre-list/', signal, parseGenres);
}

export async function fetchGenrePage(
  genreId: string,
  page = 1,
  signal?: AbortSignal,
): Promise<PagedList<AnimeListItem>> {
  return readListPage(`${sourceBase('otakudesu')}/genres/${encodeId(genreId)}/${pageSuffix(page)}`, signal, (doc) => ({
    items: toListItems(parseGenreCards(doc)),
    pagination: parsePagination(doc, page),
  }));
}

export async function fetchSchedule(signal?: AbortSignal): Promise<ScheduleDay[]> {
  return otakudesuPage('/jadwal-rilis/', signal, parseSchedule);
}

/** One page of the source's own title search. */
export async function searchAnimeBase(text: string, signal?: AbortSignal): Promise<AnimeListItem[]> {
  return otakudesuPage(`/?s=${encodeURIComponent(text)}&post_type=anime`, signal, (doc) =>
    toListItems(parseSearchCards(doc)),
  );
}

/** The source's search widened by the alternative titles Kitsu knows, best first. */
export function searchAnime(text: string, signal?: AbortSignal): Promise<AnimeListItem[]> {
  return widenedSearch(text, 'anime', (query) => searchAnimeBase(query, signal), signal);
}
