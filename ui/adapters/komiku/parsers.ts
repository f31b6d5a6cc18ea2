import { listItems } from '../common';
import { ApiError, pictureUrl } from '../../source';
import type { ChapterEntry, ChapterPages, MangaDetail, MangaSummary } from './records';
import { cleanText, imageFallbackUrl, imageUrl, infoValue, listPosterUrl, slugFromUrl } from './text';

export const MANGA_NOT_FOUND_TEXT = 'Komik tidak ditemukan.';
export const CHAPTER_NOT_FOUND_TEXT = 'Halaman chapter tidak ditemukan.';

export interface MangaListPage {
  items: MangaSummary[];
  hasNextPage: boolean;
}

function parseCard(card: Element, siteBase: string): MangaSummary | null {
  const link = card.querySelector(".kan a[href*='/manga/']") ?? card.querySelector("a[href*='/manga/']");
  const id = slugFromUrl(link?.getAttribute('href'));
  const title = cleanText(card.querySelector('.kan h3'));
  if (!id || !title) return null;
  const chapterLinks = listItems(card, '.new1 a');
  const latest = chapterLinks[chapterLinks.length - 1];
  const updated = (cleanText(card.querySelector('.kan .judul2'))?.split('|')[1] ?? '').trim();
  return {
    id,
    title,
    posterUrl: listPosterUrl(card.querySelector('.bgei img'), siteBase),
    type: cleanText(card.querySelector('.tpe1_inf b')),
    latestChapter: cleanText(latest?.querySelector('span:last-child')),
    updated: updated === '' ? null : updated,
  };
}

/** Cards of a list or search page; images resolve against the site even on the listing host. */
export function parseMangaList(doc: Document, siteBase: string): MangaListPage {
  const items = listItems(doc, '.bge')
    .map((card) => parseCard(card, siteBase))
    .filter((item): item is MangaSummary => item !== null);
  return { items, hasNextPage: doc.querySelector("[hx-get*='/page/']") !== null };
}

function parseChapters(doc: Document): ChapterEntry[] {
  const chapters: ChapterEntry[] = [];
  for (const row of listItems(doc, '#Daftar_Chapter tr')) {
    const link = row.querySelector('td.judulseries a');
    const id = slugFromUrl(link?.getAttribute('href'));
    const title = cleanText(link);
    if (id && title) chapters.push({ id, title, date: cleanText(row.querySelector('td.tanggalseries')) });
  }
  return chapters;
}

const KOMIK_PREFIX = /^komik\s+/i;

function mangaTitle(doc: Document, id: string): string {
  const heading = cleanText(doc.querySelector('#Judul h1'))?.replace(KOMIK_PREFIX, '');
  return infoValue(doc, 'Judul:') ?? cleanText(doc.querySelector("#Judul h1 [itemprop='name']")) ?? (heading || id);
}

export function parseMangaDetail(doc: Document, id: string, siteBase: string): MangaDetail {
  const chapters = parseChapters(doc);
  // The full-size cover: its plain src, not resized.
  const posterUrl = pictureUrl(doc.querySelector('.ims img')?.getAttribute('src'), siteBase);
  if (chapters.length === 0 && posterUrl === null) throw new ApiError(MANGA_NOT_FOUND_TEXT, 404);
  return {
    id,
    title: mangaTitle(doc, id),
    altTitle: infoValue(doc, 'Judul Alternatif'),
    posterUrl,
    type: infoValue(doc, 'Tipe'),
    author: infoValue(doc, 'Author') ?? infoValue(doc, 'Pengarang'),
    status: infoValue(doc, 'Status'),
    readingDirection: infoValue(doc, 'Cara Baca'),
    genres: listItems(doc, '.inftable ul.genre li')
      .map((genre) => cleanText(genre))
      .filter((genre): genre is string => genre !== null),
    synopsis: cleanText(doc.querySelector('p.desc')) ?? cleanText(doc.querySelector('#Sinopsis p')),
    chapters,
  };
}

// Every page of a chapter carries the class `klazy` and its number as id; a promotional banner
// that opens the strip carries neither.
const isMarkedPage = (image: Element) => image.classList.contains('klazy') && /^\d+$/.test(image.id);

export function parseMangaChapter(doc: Document, id: string, siteBase: string): ChapterPages {
  const all = listItems(doc, '#Baca_Komik img');
  const marked = all.filter(isMarkedPage);
  const pages: { url: string; fallback: string | null }[] = [];
  for (const image of marked.length > 0 ? marked : all) {
    const url = imageUrl(image, siteBase);
    if (url === null || new URL(url).pathname.startsWith('/asset/')) continue;
    pages.push({ url, fallback: imageFallbackUrl(image, url) });
  }
  if (pages.length === 0) throw new ApiError(CHAPTER_NOT_FOUND_TEXT, 404);
  return {
    id,
    title: cleanText(doc.querySelector('#Judul h1')) ?? id,
    mangaId: slugFromUrl(doc.querySelector(".toolbar a[href*='/manga/']")?.getAttribute('href')),
    images: pages.map((page) => page.url),
    imageFallbacks: pages.map((page) => page.fallback),
  };
}
