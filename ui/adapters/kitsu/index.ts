export { fetchAltTitles, readTitleSets } from './alt-titles';
export type { KitsuKind, TitleSet } from './alt-titles';
export { baseTitle, normalizeTitle, titleSimilarity } from './titles';
export { deriveQueries, rankResults, widenedSearch } from './widened-search';
export type { BaseSearch, SearchItem } from './widened-search';
