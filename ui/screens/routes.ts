// Every page's address is written here once: the router, the navigation's current item and the
// page transitions read this table, and the link builders of adapters/common are checked against it.
import type { QueryClient } from '@tanstack/react-query';
import type { ComponentType } from 'react';
import {
  favoritesPath,
  genrePath,
  historyPath,
  mangaPath,
  moviePath,
  pagePath,
  readPath,
  watchPath,
} from '../adapters/common';
import { animeDetailQuery, mangaChapterQuery, mangaDetailQuery, movieDetailQuery } from '../adapters/catalogue';
import { prefetchOf } from '../components/pageQuery';
import { AnimeDetailPage } from './anime/AnimeDetailPage';
import { FavoritesPage } from './favorites/FavoritesPage';
import { GenrePage } from './genre/GenrePage';
import { HistoryPage } from './history/HistoryPage';
import { HomePage } from './home/HomePage';
import { MangaBrowsePage } from './manga/MangaBrowsePage';
import { MangaDetailPage } from './manga/MangaDetailPage';
import { MoviePage } from './movie/MoviePage';
import { ReaderPage } from './reader/ReaderPage';
import { SchedulePage } from './schedule/SchedulePage';
import { SettingsPage } from './settings/SettingsPage';
import { UpdatesPage } from './updates/UpdatesPage';
import { WatchPage } from './watch/WatchPage';
import { prefetchWatchPage } from './watch/watchData';

/** The navigation items; a page belongs to exactly one. */
export type NavKey = 'anime' | 'manga' | 'schedule' | 'history' | 'favorites' | 'updates' | 'settings';

export interface PageRoute {
  /** The router's pattern below the shell: "" is the index; at most one parameter, ":name". */
  readonly path: string;
  readonly page: ComponentType;
  readonly nav: NavKey;
  /** Builds the page's address from its parameter's value; a page without one is at its path. */
  readonly link?: (value: string) => string;
  /** Starts the data the page opens on from its parameter's value, without waiting for it. */
  readonly prefetch?: (client: QueryClient, value: string) => void;
  /** A title's own page, which leads back to its navigation item's page when nothing is behind it. */
  readonly titlePage?: true;
}

// No catch-all: an unknown address draws nothing, not even the shell.
export const PAGE_ROUTES: readonly PageRoute[] = [
  { path: '', page: HomePage, nav: 'anime' },
  {
    path: 'anime/:animeId',
    page: AnimeDetailPage,
    nav: 'anime',
    link: pagePath,
    prefetch: prefetchOf(animeDetailQuery),
    titlePage: true,
  },
  { path: 'watch/:episodeId', page: WatchPage, nav: 'anime', link: watchPath, prefetch: prefetchWatchPage },
  {
    path: 'movie/:slug',
    page: MoviePage,
    nav: 'anime',
    link: moviePath,
    prefetch: prefetchOf(movieDetailQuery),
    titlePage: true,
  },
  { path: 'genres/:genreId', page: GenrePage, nav: 'anime', link: genrePath },
  { path: 'manga', page: MangaBrowsePage, nav: 'manga' },
  {
    path: 'manga/:mangaId',
    page: MangaDetailPage,
    nav: 'manga',
    link: mangaPath,
    prefetch: prefetchOf(mangaDetailQuery),
    titlePage: true,
  },
  { path: 'read/:chapterId', page: ReaderPage, nav: 'manga', link: readPath, prefetch: prefetchOf(mangaChapterQuery) },
  { path: 'schedule', page: SchedulePage, nav: 'schedule' },
  { path: 'history', page: HistoryPage, nav: 'history', link: () => historyPath() },
  { path: 'favorites', page: FavoritesPage, nav: 'favorites', link: () => favoritesPath() },
  { path: 'updates', page: UpdatesPage, nav: 'updates' },
  { path: 'settings', page: SettingsPage, nav: 'settings' },
];

/** Old search addresses: they draw no page of their own and pass their query on to "/". */
export const HOME_REDIRECTS: readonly string[] = ['search', 'discover'];

/** The name of the route's parameter, or null for a page at a fixed address. */
export function paramOf(route: PageRoute): string | null {
  return /(?:^|\/):(\w+)$/.exec(route.path)?.[1] ?? null;
}

/** The address up to the route's parameter: "/anime" for "anime/:animeId", "/manga" for "manga". */
export function prefixOf(route: PageRoute): string {
  return `/${route.path.replace(/\/?:\w+$/, '')}`;
}
