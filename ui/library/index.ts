export type { AnimeFavorite, HistoryEntry, Library, MangaFavorite, ProgressEntry, ReadingEntry } from './types';
export { sanitizeLibrary } from './sanitize';
export { mergeLibraries } from './merge';
export {
  commitLibrary,
  exportLibraryText,
  getLibrary,
  importLibrary,
  isLibraryUnsaved,
  loadLibrary,
  subscribeLibrary,
} from './store';
export * from './anime';
export * from './manga';
export { useLibrary } from './use-library';
export { useSourceHealth } from './use-source-health';
export { UnsavedLibraryAlert } from './UnsavedLibraryAlert';
export { IS_ANDROID } from './platform';
