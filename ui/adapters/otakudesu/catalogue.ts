import { fetchHtml, sourceBase } from '../../source';
import { widenedSearch } from '../kitsu';
import { parseGenreCards, parseSearchCards, toListItems } from './cards';
import { parseGenres, parseHome, parseSchedule, parseStatusList } from './catalogue-parsers';
import { encodeId, type AnimeListItem, type NamedLink, type PagedList } from '../common';
import { parsePagination } from './pagination';
import type { HomeLists, ScheduleDay } from './records';

export type AnimeStatus = 'ongoing' | 'complete';

function otakudesuPage(path: string, signal?: AbortSignal): Promise<Document> {
  return fetchHtml(sourceBase('otakudesu') + path, signal);
}

function pageSuffix(page: number): string {
  return page > 1 ? `page/${page}/` : '';
}

export async function fetchHome(signal?: AbortSignal): Promise<HomeLists> {
  return parseHome(await otakudesuPage('/', signal));
}

export async function fetchAnimeList(
  status: AnimeStatus,
  page = 1,
  signal?: AbortSignal,
): Promise<PagedList<AnimeListItem>> {
  const doc = await otakudesuPage(`/${status}-anime/${pageSuffix(page)}`, signal);
  return {
    items: parseStatusList(doc, status === 'complete' ? 'completed' : 'ongoing'),
    pagination: parsePagination(doc, page),
  };
}

export async function fetchGenres(signal?: AbortSignal): Promise<NamedLink[]> {
  return parseGenres(await otakudesuPage('/genre-list/', signal));
}

export async function fetchGenrePage(
  genreId: string,
  page = 1,
  signal?: AbortSignal,
): Promise<PagedList<AnimeListItem>> {
  const doc = await otakudesuPage(`/genres/${encodeId(genreId)}/${pageSuffix(page)}`, signal);
  return { items: toListItems(parseGenreCards(doc)), pagination: parsePagination(doc, page) };
}

export async function fetchSchedule(signal?: AbortSignal): Promise<ScheduleDay[]> {
  return parseSchedule(await otakudesuPage('/jadwal-rilis/', signal));
}

/** One page of the source's own title search. */
export async function searchAnimeBase(text: string, signal?: AbortSignal): Promise<AnimeListItem[]> {
  const doc = await otakudesuPage(`/?s=${encodeURIComponent(text)}&post_type=anime`, signal);
  return toListItems(parseSearchCards(doc));
}

/** The source's search widened by the alternative titles Kitsu knows, best first. */
export function searchAnime(text: string, signal?: AbortSignal): Promise<AnimeListItem[]> {
  return widenedSearch(text, 'anime', (query) => searchAnimeBase(query, signal), signal);
}
