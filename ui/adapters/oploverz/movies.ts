import { ApiError, fetchHtml, sourceBase } from '../../source';
import { encodeId, pageBounds, playableSource, type AnimeListItem, type PagedList } from '../common';
import { movieListItem, parseCards, parseMovieDetail, readPlayerUrls } from './parsers';
import type { MovieDetail, MovieStream } from './records';

export const NO_MOVIE_PLAYER_TEXT = 'Pemutar movie ini tidak tersedia.';

export async function fetchMovieList(page = 1, signal?: AbortSignal): Promise<PagedList<AnimeListItem>> {
  const base = sourceBase('oploverz');
  const doc = await fetchHtml(`${base}/anime/?type=Movie&order=update${page > 1 ? `&page=${page}` : ''}`, signal);
  const hasNextPage = doc.querySelector('.hpage a.r') !== null;
  return {
    items: parseCards(doc, base).map(movieListItem),
    pagination: pageBounds(page, hasNextPage ? page + 1 : null, null),
  };
}

export async function fetchMovieDetail(slug: string, signal?: AbortSignal): Promise<MovieDetail> {
  const base = sourceBase('oploverz');
  return parseMovieDetail(await fetchHtml(`${base}/anime/${encodeId(slug)}/`, signal), base);
}

/** Every player of a movie's page; Filedon players become direct files where their page allows. */
export async function fetchMovieStreams(episodeUrl: string, signal?: AbortSignal): Promise<MovieStream[]> {
  const players = readPlayerUrls(await fetchHtml(episodeUrl, signal), sourceBase('oploverz'));
  if (players.length === 0) throw new ApiError(NO_MOVIE_PLAYER_TEXT);
  return Promise.all(
    players.map(async (embedUrl) => ({
      embedUrl,
      source: await playableSource(embedUrl, signal),
    })),
  );
}
