// The site as it is served now: server-rendered pages without theme classes, so these parsers
// go by addresses, headings and "Label: Value" rows rather than by class names.
import { pictureUrl } from '../../source';
import { canonicalId, lastSegment, type NamedLink } from '../common';
import { oploverzLink } from './links';
import type { EpisodeRef, OploverzItem } from './records';
import { findRecord, readStartData, textOf } from './start-data';

export interface Fact {
  label: string;
  value: string;
}

/** What a series or movie page shows. */
export interface TitlePage {
  title: string;
  posterUrl: string | null;
  synopsis: string[];
  facts: Fact[];
  genres: NamedLink[];
  /** Newest first, as the page lists them. */
  episodes: EpisodeRef[];
}

const KINDS: Readonly<Record<string, string>> = { series: 'Series', movie: 'Movie' };
const TITLE_PATH = /^\/(series|movie)\/([^/]+)\/?$/;
const EPISODE_PATH = /^\/series\/([^/]+)\/episode\/([^/]+)\/?$/;
const EPISODE_NUMBER = /Episode\s+(\d+(?:\.\d+)?)/i;
const FACT_LABEL = /^([^:]{2,40}):$/;

/** The page's own content, away from headers and footers where the page marks it. */
export function contentOf(doc: Document): ParentNode {
  return doc.querySelector('main') ?? doc.body ?? doc;
}

function folded(element: Element | null | undefined): string {
  return (element?.textContent ?? '').replace(/\s+/g, ' ').trim();
}

/** The text with a space wherever one element's text ends and the next begins, as the page shows it. */
function spacedText(element: Element): string {
  const walker = element.ownerDocument.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  const parts: string[] = [];
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) parts.push(node.nodeValue ?? '');
  return parts.join(' ').replace(/\s+/g, ' ').trim();
}

/** Every series and movie linked from the A–Z list, each once, in page order. */
export function parseTitleIndex(doc: Document, base: string): OploverzItem[] {
  const items = new Map<string, OploverzItem>();
  for (const link of doc.querySelectorAll('a[href]')) {
    const url = oploverzLink(link.getAttribute('href'), base);
    const [, kind, slug] = (url === null ? null : TITLE_PATH.exec(new URL(url).pathname)) ?? [];
    const title = folded(link);
    if (url === null || kind === undefined || slug === undefined || title === '') continue;
    const key = `${kind}/${slug}`;
    if (!items.has(key))
      items.set(key, { title, url, slug: canonicalId(slug), posterUrl: null, type: KINDS[kind] ?? '' });
  }
  return [...items.values()];
}

/** Rows such as "Status: Selesai": a label element ending in a colon, its value the rest of its parent. */
function readFacts(doc: Document): { fact: Fact; row: Element }[] {
  const facts: { fact: Fact; row: Element }[] = [];
  const seen = new Set<string>();
  for (const element of contentOf(doc).querySelectorAll('span, b, strong, dt, th')) {
    const label = FACT_LABEL.exec(folded(element))?.[1]?.trim();
    const row = element.parentElement;
    if (label === undefined || row === null || seen.has(label)) continue;
    const rowText = folded(row);
    const labelText = folded(element);
    const value = rowText.startsWith(labelText) ? rowText.slice(labelText.length).trim() : '';
    if (value === '') continue;
    seen.add(label);
    facts.push({ fact: { label, value }, row });
  }
  return facts;
}

function genreId(name: string): string {
  return name
    .toLowerCase()
    .replace(/[^\p{L}\p{N}]+/gu, '-')
    .replace(/^-|-$/g, '');
}

/** The genre row's links, or its comma-separated names where it has no links. */
function readGenres(row: Element | undefined, value: string): NamedLink[] {
  const links = row ? [...row.querySelectorAll('a[href]')] : [];
  const named =
    links.length > 0
      ? links.map((link) => ({ id: lastSegment(link.getAttribute('href')), title: folded(link) }))
      : value.split(',').map((name) => ({ id: genreId(name), title: name.trim() }));
  return named.filter((genre) => genre.id !== '' && genre.title !== '');
}

/** The paragraphs under the "Sinopsis" heading, else the description in the start-up data. */
function readSynopsis(doc: Document): string[] {
  const heading = [...contentOf(doc).querySelectorAll('h2, h3')].find((element) => /^sinopsis$/i.test(folded(element)));
  const paragraphs = [...(heading?.parentElement?.querySelectorAll('p') ?? [])].map(folded).filter((text) => text);
  if (paragraphs.length > 0) return paragraphs;
  const description = textOf(findRecord(readStartData(doc) ?? undefined, 'description')?.description);
  return description
    .split(/\n\s*\n/)
    .map((paragraph) => paragraph.replace(/\s+/g, ' ').trim())
    .filter((paragraph) => paragraph !== '');
}

function readPoster(doc: Document, title: string, base: string): string | null {
  const images = [...contentOf(doc).querySelectorAll('img[src]')];
  const poster = images.find((image) => (image.getAttribute('alt') ?? '').replace(/\s+/g, ' ').trim() === title);
  const source = poster?.getAttribute('src') ?? doc.querySelector('meta[property="og:image"]')?.getAttribute('content');
  return pictureUrl(source, base);
}

/** The slug of a series page's address; null for any other page. */
function seriesSlugOf(pageUrl: string): string | null {
  const [, kind, slug] = TITLE_PATH.exec(new URL(pageUrl).pathname) ?? [];
  return kind === 'series' && slug !== undefined ? slug : null;
}

/**
 * Whole-numbered episode links of the page; "Episode 12 - END" is episode 12. On a series page
 * only its own episodes count, not those of other series the page links to.
 */
function readEpisodes(doc: Document, base: string, pageUrl: string): EpisodeRef[] {
  const ownSlug = seriesSlugOf(pageUrl);
  const episodes = new Map<string, EpisodeRef>();
  for (const link of contentOf(doc).querySelectorAll('a[href]')) {
    const url = oploverzLink(link.getAttribute('href'), base);
    const [, slug, segment] = (url === null ? null : EPISODE_PATH.exec(new URL(url).pathname)) ?? [];
    if (url === null || segment === undefined || episodes.has(url)) continue;
    if (ownSlug !== null && slug !== ownSlug) continue;
    const number = Number(EPISODE_NUMBER.exec(spacedText(link))?.[1] ?? segment);
    if (Number.isInteger(number)) episodes.set(url, { number, url });
  }
  return [...episodes.values()];
}

/** A series or movie page found at `pageUrl`; an empty title when the page is not one. */
export function parseTitlePage(doc: Document, base: string, pageUrl: string): TitlePage {
  const title =
    folded(contentOf(doc).querySelector('h1')) || textOf(findRecord(readStartData(doc) ?? undefined, 'title')?.title);
  const rows = readFacts(doc);
  const genreRow = rows.find(({ fact }) => fact.label === 'Genre');
  return {
    title,
    posterUrl: readPoster(doc, title, base),
    synopsis: readSynopsis(doc),
    facts: rows.filter((row) => row !== genreRow).map(({ fact }) => fact),
    genres: genreRow ? readGenres(genreRow.row, genreRow.fact.value) : [],
    episodes: readEpisodes(doc, base, pageUrl),
  };
}
