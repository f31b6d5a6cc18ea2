import { ApiError, fetchHtml, readListPage, readLoadedPage, readPage, sourceBase } from '../../source';
import { encodeId, pageBounds, playableSource, type AnimeListItem, type PagedList } from '../common';
import { parseListing, parseMoviePage } from './pages';
import { MOVIE_NOT_FOUND_TEXT, movieListItem } from './parsers';
import type { MovieDetail, MovieStream } from './records';
import { fetchOr404 } from './requests';
import { readStreams } from './streams';

export const NO_MOVIE_PLAYER_TEXT = 'Pemutar movie ini tidak tersedia.';

/** The A–Z list holds every movie at once; the app pages through it like any other list. */
export const MOVIES_PER_PAGE = 24;

async function fetchWordpressMovieList(page: number, base: string, signal?: AbortSignal) {
  const url = `${base}/anime/?type=Movie&order=update${page > 1 ? `&page=${page}` : ''}`;
  return readListPage(url, signal, (doc) => ({
    items: parseListing(doc, base).map(movieListItem),
    pagination: pageBounds(page, doc.querySelector('.hpage a.r') !== null ? page + 1 : null, null),
  }));
}

export async function fetchMovieList(page = 1, signal?: AbortSignal): Promise<PagedList<AnimeListItem>> {
  const base = sourceBase('oploverz');
  const indexUrl = `${base}/series`;
  const index = await fetchOr404(indexUrl, signal);
  if (index === null) return fetchWordpressMovieList(page, base, signal);
  const movies = await readLoadedPage(
    indexUrl,
    index,
    (doc) => parseListing(doc, base).filter((item) => item.type === 'Movie'),
    (found) => found.length === 0,
  );
  const totalPages = Math.max(1, Math.ceil(movies.length / MOVIES_PER_PAGE));
  return {
    items: movies.slice((page - 1) * MOVIES_PER_PAGE, page * MOVIES_PER_PAGE).map(movieListItem),
    pagination: pageBounds(page, page < totalPages ? page + 1 : null, totalPages),
  };
}

export async function fetchMovieDetail(slug: string, signal?: AbortSignal): Promise<MovieDetail> {
  const base = sourceBase('oploverz');
  const liveUrl = `${base}/movie/${encodeId(slug)}`;
  const live = await fetchOr404(liveUrl, signal);
  if (live !== null) return readLoadedPage(liveUrl, live, (doc) => parseMoviePage(doc, base, liveUrl));
  const wordpressUrl = `${base}/anime/${encodeId(slug)}/`;
  return readPage(wordpressUrl, signal, (doc) => parseMoviePage(doc, base, wordpressUrl), MOVIE_NOT_FOUND_TEXT);
}

/** Every player of a movie's page; Filedon players become direct files where their page allows. */
export async function fetchMovieStreams(episodeUrl: string, signal?: AbortSignal): Promise<MovieStream[]> {
  const streams = readStreams(await fetchHtml(episodeUrl, signal), sourceBase('oploverz'));
  if (streams.length === 0) throw new ApiError(NO_MOVIE_PLAYER_TEXT);
  return Promise.all(
    streams.map(async ({ url, quality }) => ({
      embedUrl: url,
      quality,
      source: await playableSource(url, signal),
    })),
  );
}
