export { fetchMangaChapter, fetchMangaDetail, fetchMangaList, searchManga } from './manga';
export { mangaListPath } from './paths';
export { mangaChapterQuery, mangaDetailQuery, mangaKeys, mangaListQuery, mangaSearchQuery } from './queries';
export type { ChapterEntry, ChapterPages, MangaDetail, MangaSummary } from './records';
