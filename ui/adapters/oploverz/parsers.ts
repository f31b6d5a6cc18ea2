// The old WordPress theme, which a mirror may still run.
import { ApiError, pictureUrl } from '../../source';
import {
  canonicalId,
  lastSegment,
  listItems,
  movieId,
  sizedPicture,
  type AnimeListItem,
  type NamedLink,
} from '../common';
import { oploverzLink } from './links';
import type { EpisodeRef, MovieDetail, MovieInfo, MovieInfoLabel, OploverzItem } from './records';

export const MOVIE_NOT_FOUND_TEXT = 'Movie tidak ditemukan.';

/** The slug of an "/anime/<slug>/…" address, canonical; empty for any other path. */
function animeSlug(url: string): string {
  const [first, second] = new URL(url).pathname.split('/').filter((segment) => segment !== '');
  return first === 'anime' && second !== undefined ? canonicalId(second) : '';
}

function folded(element: Element | null | undefined): string {
  return (element?.textContent ?? '').replace(/\s+/g, ' ').trim();
}

export function parseCards(doc: Document, base: string): OploverzItem[] {
  const items: OploverzItem[] = [];
  for (const card of listItems(doc, '.listupd article.bs a.tip')) {
    const url = oploverzLink(card.getAttribute('href'), base) ?? '';
    const slug = url === '' ? '' : animeSlug(url);
    const title = (card.getAttribute('title') ?? '').trim() || (card.querySelector('.tt')?.textContent ?? '').trim();
    if (!title || !url || !slug) continue;
    items.push({
      title,
      url,
      slug,
      posterUrl: sizedPicture(pictureUrl(card.querySelector('img')?.getAttribute('src'), base)),
      type: (card.querySelector('.typez')?.textContent ?? '').trim(),
    });
  }
  return items;
}

export function movieListItem(item: OploverzItem): AnimeListItem {
  return {
    id: movieId(item.slug),
    title: item.title,
    posterUrl: item.posterUrl,
    latestEpisode: null,
    releaseDay: null,
    latestReleaseDate: null,
  };
}

const INFO_LABELS: readonly MovieInfoLabel[] = ['Type', 'Status', 'Studio', 'Duration', 'Season'];

function isInfoLabel(label: string): label is MovieInfoLabel {
  return (INFO_LABELS as readonly string[]).includes(label);
}

function parseInfo(doc: Document): MovieInfo[] {
  const info: MovieInfo[] = [];
  for (const span of listItems(doc, '.info-content .spe span')) {
    const bold = folded(span.querySelector('b'));
    const label = bold.replace(/:$/, '');
    const value = folded(span).slice(bold.length).trim();
    if (isInfoLabel(label) && value !== '') info.push({ label, value });
  }
  return info;
}

function parseSynopsis(doc: Document, title: string): string[] {
  const paragraphs = listItems(doc, '.entry-content p')
    .map(folded)
    .filter((text) => text !== '');
  const [first, ...rest] = paragraphs;
  // The site often opens the description with the title itself.
  if (first === undefined || title === '' || !first.startsWith(title)) return paragraphs;
  const remainder = first.slice(title.length).trim();
  return remainder === '' ? rest : [remainder, ...rest];
}

export function parseMovieDetail(doc: Document, base: string): MovieDetail {
  const title = folded(doc.querySelector('h1.entry-title'));
  if (title === '') throw new ApiError(MOVIE_NOT_FOUND_TEXT, 404);
  const genres: NamedLink[] = [];
  for (const link of listItems(doc, '.genxed a')) {
    const id = lastSegment(link.getAttribute('href'));
    const name = folded(link);
    if (id && name) genres.push({ id, title: name });
  }
  return {
    title,
    posterUrl: sizedPicture(pictureUrl(doc.querySelector('.thumb img')?.getAttribute('src'), base)),
    synopsis: parseSynopsis(doc, title),
    genres,
    info: parseInfo(doc),
    episodeUrl: oploverzLink(doc.querySelector('.eplister ul li a')?.getAttribute('href'), base),
  };
}

export function parseEpisodeRefs(doc: Document, base: string): EpisodeRef[] {
  const refs: EpisodeRef[] = [];
  for (const link of listItems(doc, '.eplister ul li a')) {
    const numberText = folded(link.querySelector('.epl-num'));
    const number = numberText === '' ? Number.NaN : Number(numberText);
    const url = oploverzLink(link.getAttribute('href'), base);
    if (Number.isInteger(number) && url !== null) refs.push({ number, url });
  }
  return refs;
}
