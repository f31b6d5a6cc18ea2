import type { Page } from 'playwright-core';

/** A stored library: the empty record with the given fields. */
export const libraryWith = (fields: Record<string, unknown>) => ({
  version: 1,
  history: [],
  favorites: [],
  watchedEpisodeIds: [],
  progress: {},
  preferredQuality: null,
  reading: [],
  readChapterIds: [],
  mangaFavorites: [],
  ...fields,
});

/** The library as a browser tab has stored it. */
export const storedLibrary = (tab: Page) =>
  tab.evaluate(() => JSON.parse(localStorage.getItem('nontaru:library') ?? 'null') as Record<string, unknown>);
