// Every in-app path is built here, so a page, the release watcher and a notification agree on
// where a title lives. Ids are encoded once as a path segment; the router decodes them once.
import { encodeId, movieSlugOf } from './ids';

/** The in-app page of an anime or a movie. */
export function pagePath(id: string): string {
  const slug = movieSlugOf(id);
  return slug === null ? `/anime/${encodeId(id)}` : moviePath(slug);
}

/** Where an episode plays; a movie plays on its own page. */
export function watchPath(episodeId: string): string {
  const slug = movieSlugOf(episodeId);
  return slug === null ? `/watch/${encodeId(episodeId)}` : moviePath(slug);
}

export function moviePath(slug: string): string {
  return `/movie/${encodeId(slug)}`;
}

export function genrePath(genreId: string): string {
  return `/genres/${encodeId(genreId)}`;
}

export function mangaPath(mangaId: string): string {
  return `/manga/${encodeId(mangaId)}`;
}

export function readPath(chapterId: string): string {
  return `/read/${encodeId(chapterId)}`;
}

/** The two tabs of the history and favourites pages, kept in the "tab" query. */
export type KindTab = 'anime' | 'komik';

export const TAB_PARAM = 'tab';

/** The anime tab is the pages' default, so its link carries no query. */
function withTab(path: string, tab: KindTab): string {
  return tab === 'komik' ? `${path}?${TAB_PARAM}=komik` : path;
}

export function historyPath(tab: KindTab = 'anime'): string {
  return withTab('/history', tab);
}

export function favoritesPath(tab: KindTab = 'anime'): string {
  return withTab('/favorites', tab);
}

/** The tab a "tab" query value selects: "komik" the manga tab, anything else the anime tab. */
export function tabOf(value: string | null): KindTab {
  return value === 'komik' ? 'komik' : 'anime';
}
