// The site as it is served now: server-rendered pages without theme classes or headings, so these
// parsers go by addresses, the head's metas and "Label: Value" rows rather than by class names.
import { pictureUrl } from '../../source';
import { canonicalId, listItems, sizedPicture, type NamedLink } from '../common';
import { oploverzLink } from './links';
import type { EpisodeRef, OploverzItem } from './records';
import { documentTitle, ownMeta } from './page-head';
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
  /** The page that plays the title, as its "Tonton Sekarang" link names it. */
  watchUrl: string | null;
  /** Newest first. */
  episodes: EpisodeRef[];
}

const KINDS: Readonly<Record<string, string>> = { series: 'Series', movie: 'Movie' };
const TITLE_PATH = /^\/(series|movie)\/([^/]+)\/?$/;
const EPISODE_PATH = /^\/series\/([^/]+)\/episode\/([^/]+)\/?$/;
const EPISODE_NUMBER = /Episode\s+(\d+(?:\.\d+)?)/i;
const FACT_ROW = /^(\p{L}[\p{L} ]{1,39}):\s*(.*)$/u;
const WATCH_LINK = /^tonton sekarang$/i;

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
  for (const link of listItems(doc, 'a[href]')) {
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

/** Plain rows such as "Status: Selesai": list items of text alone, a label and a colon first. */
function readFacts(doc: Document): { fact: Fact; row: Element }[] {
  const facts: { fact: Fact; row: Element }[] = [];
  const seen = new Set<string>();
  for (const row of listItems(contentOf(doc), 'li')) {
    if (row.childElementCount > 0) continue;
    const [, label, value] = FACT_ROW.exec(folded(row)) ?? [];
    if (label === undefined || value === undefined || value === '' || seen.has(label)) continue;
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

/** The genre row's names: commas part them, and so do the comment nodes the framework puts between them. */
function readGenres(row: Element): NamedLink[] {
  const texts: string[] = [];
  const walker = row.ownerDocument.createTreeWalker(row, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) texts.push(node.nodeValue ?? '');
  return texts
    .join(',')
    .replace(/^[^:]*:/, '')
    .split(',')
    .map((name) => name.replace(/\s+/g, ' ').trim())
    .filter((name) => name !== '')
    .map((name) => ({ id: genreId(name), title: name }));
}

function paragraphsOf(text: string): string[] {
  return text
    .split(/\n\s*\n/)
    .map((paragraph) => paragraph.replace(/\s+/g, ' ').trim())
    .filter((paragraph) => paragraph !== '');
}

/** The paragraphs right before the element, in page order. */
function paragraphsBefore(element: Element | null | undefined): string[] {
  const previous = element?.previousElementSibling;
  return previous?.tagName === 'P' ? [...paragraphsBefore(previous), folded(previous)] : [];
}

/**
 * The paragraphs just before the facts list; else the title's own description in the head, else
 * the one in the page's start-up data (the layout's data before it describes the site).
 */
function readSynopsis(doc: Document, factsList: Element | null | undefined): string[] {
  const written = paragraphsBefore(factsList).filter((text) => text !== '');
  if (written.length > 0) return written;
  const pageData = readStartData(doc)?.at(-1);
  return paragraphsOf(ownMeta(doc, 'og:description') ?? textOf(findRecord(pageData, 'description')?.description));
}

/** The cover named after the slug, else the head's picture; the advertising banners above it never count. */
function readPoster(doc: Document, slug: string | null, base: string): string | null {
  const images = listItems(contentOf(doc), 'img[src]');
  const cover =
    slug === null ? undefined : images.find((image) => image.getAttribute('alt')?.trim() === `cover-${slug}`);
  return sizedPicture(pictureUrl(cover?.getAttribute('src') ?? ownMeta(doc, 'og:image'), base));
}

/** "Tonton Sekarang": the link (round a button) to the page that plays the title. */
function readWatchLink(doc: Document, base: string): string | null {
  const link = listItems(contentOf(doc), 'a[href]').find((element) => WATCH_LINK.test(folded(element)));
  return oploverzLink(link?.getAttribute('href'), base);
}

/** The kind and slug of a series or movie page's address; null for any other page. */
function titlePathOf(pageUrl: string): { kind: string; slug: string } | null {
  const [, kind, slug] = TITLE_PATH.exec(new URL(pageUrl).pathname) ?? [];
  return kind === undefined || slug === undefined ? null : { kind, slug };
}

/**
 * Whole-numbered episode links of the page, newest first; "Episode 12 - END" is episode 12. On a
 * series page only its own episodes count, not those of other series the page links to.
 */
function readEpisodes(doc: Document, base: string, pageUrl: string): EpisodeRef[] {
  const path = titlePathOf(pageUrl);
  const ownSlug = path?.kind === 'series' ? path.slug : null;
  const episodes = new Map<string, EpisodeRef>();
  for (const link of listItems(contentOf(doc), 'a[href]')) {
    const url = oploverzLink(link.getAttribute('href'), base);
    const [, slug, segment] = (url === null ? null : EPISODE_PATH.exec(new URL(url).pathname)) ?? [];
    if (url === null || segment === undefined || episodes.has(url)) continue;
    if (ownSlug !== null && slug !== ownSlug) continue;
    const number = Number(EPISODE_NUMBER.exec(spacedText(link))?.[1] ?? segment);
    if (Number.isInteger(number)) episodes.set(url, { number, url });
  }
  return [...episodes.values()].sort((a, b) => b.number - a.number);
}

/**
 * A series or movie page found at `pageUrl`; an empty title when the page is not one. The page
 * has no heading: its title is the document's, else the title's own in the head.
 */
export function parseTitlePage(doc: Document, base: string, pageUrl: string): TitlePage {
  const title = documentTitle(doc) || (ownMeta(doc, 'og:title') ?? '');
  const slug = titlePathOf(pageUrl)?.slug;
  const rows = readFacts(doc);
  const genreRow = rows.find(({ fact }) => fact.label === 'Genre');
  return {
    title,
    posterUrl: readPoster(doc, slug === undefined ? null : canonicalId(slug), base),
    synopsis: readSynopsis(doc, rows[0]?.row.parentElement),
    facts: rows.filter((row) => row !== genreRow).map(({ fact }) => fact),
    genres: genreRow ? readGenres(genreRow.row) : [],
    watchUrl: readWatchLink(doc, base),
    episodes: readEpisodes(doc, base, pageUrl),
  };
}
