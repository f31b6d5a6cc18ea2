// Runs the adapters inside the browser with the host's HTTP client replaced by the relay.
import { QueryClient } from '@tanstack/react-query';
import { installHostBackend } from '../../../ui/host';
import { findRelatedTitles } from '../../../ui/adapters/catalogue';
import { pagePath } from '../../../ui/adapters/common';
import * as komiku from '../../../ui/adapters/komiku';
import * as oploverz from '../../../ui/adapters/oploverz';
import * as otakudesu from '../../../ui/adapters/otakudesu';
import { toggleFavorite } from '../../../ui/library/anime';
import { getLibrary, loadLibrary } from '../../../ui/library/store';
import { relayBackend } from '../../harness/relay-backend';

installHostBackend(relayBackend());

/** An escaped slug from a list card through the detail query, the detail page's route and a favourite. */
async function escapedSlugJourney() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const card = (await otakudesu.fetchHome()).ongoing.find((item) => item.title === 'Yume∞Mita');
  if (!card) throw new Error('no card');
  const ranked = await client.fetchQuery(otakudesu.animeDetailQuery(card.id));
  // The browser normalises the in-app address; the router decodes its segment once.
  const path = new URL(pagePath(card.id), location.origin).pathname;
  const routeId = decodeURIComponent(path.split('/')[2] ?? '');
  const detailPage = client.getQueryState(otakudesu.animeDetailQuery(routeId).queryKey);
  loadLibrary();
  toggleFavorite(routeId, ranked.title, ranked.posterUrl, ranked.episodes.length, ranked.episodes.length);
  return {
    cardId: card.id,
    path,
    routeId,
    detailPageCached: detailPage?.status === 'success',
    favoriteIds: getLibrary().favorites.map((favorite) => favorite.animeId),
  };
}

const operations = {
  fetchHome: () => otakudesu.fetchHome(),
  fetchAnimeList: (status: otakudesu.AnimeStatus, page: number) => otakudesu.fetchAnimeList(status, page),
  fetchGenres: () => otakudesu.fetchGenres(),
  fetchGenrePage: (id: string, page: number) => otakudesu.fetchGenrePage(id, page),
  fetchSchedule: () => otakudesu.fetchSchedule(),
  searchAnime: (text: string) => otakudesu.searchAnime(text),
  fetchAnimeDetail: (id: string) => otakudesu.fetchAnimeDetail(id),
  fetchEpisode: (id: string) => otakudesu.fetchEpisode(id),
  /** Reads the episode, then resolves the server `chooseServer` picks for the quality. */
  resolveChosenStream: async (episodeId: string, quality: number | null) => {
    const server = otakudesu.chooseServer((await otakudesu.fetchEpisode(episodeId)).servers, quality);
    if (!server) throw new Error('no server');
    return { server: server.name, quality: server.quality, source: await otakudesu.resolveStream(server) };
  },
  fetchMovieList: (page: number) => oploverz.fetchMovieList(page),
  fetchMovieDetail: (slug: string) => oploverz.fetchMovieDetail(slug),
  fetchMovieStreams: (url: string) => oploverz.fetchMovieStreams(url),
  findFallbackEpisode: (title: string, episode: number) => oploverz.findFallbackEpisode(title, episode),
  findRelatedTitles: (title: string, id: string) => findRelatedTitles(title, id),
  fetchMangaList: (category: string, page: number) => komiku.fetchMangaList(category, page),
  searchManga: (text: string) => komiku.searchManga(text),
  fetchMangaDetail: (id: string) => komiku.fetchMangaDetail(id),
  fetchMangaChapter: (id: string) => komiku.fetchMangaChapter(id),
  escapedSlugJourney,
};

export type OperationName = keyof typeof operations;

/** Every outcome as plain data: the value, or the error's name, message and status. */
async function run(name: OperationName, ...args: unknown[]): Promise<unknown> {
  const operation = operations[name] as (...values: unknown[]) => Promise<unknown>;
  try {
    return { value: await operation(...args) };
  } catch (error) {
    const { name: errorName, message, status } = error as { name?: string; message?: string; status?: number };
    return { error: { name: errorName, message, status } };
  }
}

Object.assign(window, { harness: { run } });
