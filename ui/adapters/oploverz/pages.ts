// Each page is read in the shape it arrives in: the old theme where its markers are present,
// the current site otherwise.
import { ApiError } from '../../source';
import { parseTitleIndex, parseTitlePage } from './live-pages';
import { MOVIE_NOT_FOUND_TEXT, parseCards, parseEpisodeRefs, parseMovieDetail } from './parsers';
import type { EpisodeRef, MovieDetail, MovieInfo, MovieInfoLabel, OploverzItem } from './records';
import { readStreams } from './streams';

/** The cards of a search or list page, or the titles of the A–Z list. */
export function parseListing(doc: Document, base: string): OploverzItem[] {
  return doc.querySelector('.listupd') ? parseCards(doc, base) : parseTitleIndex(doc, base);
}

/** The episodes of the series page at `pageUrl`. */
export function parseEpisodeList(doc: Document, base: string, pageUrl: string): EpisodeRef[] {
  return doc.querySelector('.eplister') ? parseEpisodeRefs(doc, base) : parseTitlePage(doc, base, pageUrl).episodes;
}

// The site's own labels, in Indonesian, for the facts the movie page shows.
const INFO_LABELS: Readonly<Record<string, MovieInfoLabel>> = {
  Tipe: 'Type',
  Status: 'Status',
  Studio: 'Studio',
  Durasi: 'Duration',
  Musim: 'Season',
};

/**
 * A movie's page at `pageUrl`. On the current site its "Tonton Sekarang" link leads to the page
 * that plays it; without one, a page offering a player is its own, else its newest episode is.
 */
export function parseMoviePage(doc: Document, base: string, pageUrl: string): MovieDetail {
  if (doc.querySelector('h1.entry-title, .eplister')) return parseMovieDetail(doc, base);
  const page = parseTitlePage(doc, base, pageUrl);
  if (page.title === '') throw new ApiError(MOVIE_NOT_FOUND_TEXT, 404);
  const info: MovieInfo[] = [];
  for (const fact of page.facts) {
    const label = Object.hasOwn(INFO_LABELS, fact.label) ? INFO_LABELS[fact.label] : undefined;
    if (label !== undefined) info.push({ label, value: fact.value });
  }
  return {
    title: page.title,
    posterUrl: page.posterUrl,
    synopsis: page.synopsis,
    genres: page.genres,
    info,
    episodeUrl: page.watchUrl ?? (readStreams(doc, base).length > 0 ? pageUrl : (page.episodes[0]?.url ?? null)),
  };
}
