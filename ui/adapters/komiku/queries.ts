import { queryOptions, skipToken } from '@tanstack/react-query';
import { KEPT_ACROSS_STARTS } from '../../source';
import { MINUTE } from '../common';
import { fetchMangaChapter, fetchMangaDetail, fetchMangaList, searchManga } from './manga';

export const mangaKeys = {
  list: (category: string, page: number) => ['manga', 'list', category, String(page)],
  search: (text: string) => ['manga', 'search', text],
  detail: (id: string) => ['manga', 'detail', id],
  chapter: (id: string) => ['manga', 'chapter', id],
};

/** The previous page stays on show only while another page of the same category loads. */
export const mangaListQuery = (category: string, page: number) =>
  queryOptions({
    queryKey: mangaKeys.list(category, page),
    meta: KEPT_ACROSS_STARTS,
    queryFn: ({ signal }) => fetchMangaList(category, page, signal),
    staleTime: 5 * MINUTE,
    placeholderData: (previous, previousQuery) => (previousQuery?.queryKey[2] === category ? previous : undefined),
  });

export const mangaSearchQuery = (text: string) =>
  queryOptions({
    queryKey: mangaKeys.search(text),
    queryFn: ({ signal }) => searchManga(text, signal),
    staleTime: 10 * MINUTE,
    enabled: text !== '',
  });

/** Shared by the detail page and the release watcher; waits while the id is absent. */
export const mangaDetailQuery = (id: string | null | undefined) =>
  queryOptions({
    queryKey: mangaKeys.detail(id ?? ''),
    meta: KEPT_ACROSS_STARTS,
    queryFn: id ? ({ signal }) => fetchMangaDetail(id, signal) : skipToken,
    staleTime: 10 * MINUTE,
  });

export const mangaChapterQuery = (id: string) =>
  queryOptions({
    queryKey: mangaKeys.chapter(id),
    queryFn: ({ signal }) => fetchMangaChapter(id, signal),
    staleTime: 30 * MINUTE,
  });
