import { describe, expect, it } from 'vitest';
import { MAX_LIST_ITEMS } from './common';
import { parseMangaList } from './komiku/parsers';
import { parseListing } from './oploverz/pages';
import { parseAnimeDetail } from './otakudesu/detail-parser';
import { page } from './testing/page';
import { MAX_PAGE_BYTES, isSizeRefusal } from '../source';
import { fetchMangaChapter, fetchMangaDetail } from './komiku';
import { fetchMovieDetail } from './oploverz';
import { fetchAnimeDetail, fetchEpisode } from './otakudesu';
import { html, serveSites } from './testing/site-host';

const OVER = MAX_LIST_ITEMS + 50;

function repeated(count: number, item: (index: number) => string): string {
  return Array.from({ length: count }, (_, index) => item(index)).join('');
}

const OVERSIZED = `<html><body><h1>X</h1><p>${'x'.repeat(MAX_PAGE_BYTES)}</p></body></html>`;

describe('a page over the size bound', () => {
  it.each([
    ['an anime', () => fetchAnimeDetail('x'), 'Anime tidak ditemukan.'],
    ['an episode', () => fetchEpisode('x-episode-1'), 'Episode tidak ditemukan.'],
    ['a manga', () => fetchMangaDetail('x'), 'Komik tidak ditemukan.'],
    ['a chapter', () => fetchMangaChapter('x-chapter-1'), 'Halaman chapter tidak ditemukan.'],
    ['a movie', () => fetchMovieDetail('x'), 'Movie tidak ditemukan.'],
  ])('of %s gives the adapter’s not-found sentence', async (_, read, message) => {
    serveSites(() => html(OVERSIZED));
    const failure: unknown = await read().then(
      () => expect.unreachable('the page should have been refused'),
      (refusal: unknown) => refusal,
    );
    expect(failure).toMatchObject({ name: 'ApiError', message, status: 404 });
    expect(isSizeRefusal(failure)).toBe(true);
  });
});

describe('a list over the item bound', () => {
  it.each([
    [
      'an anime page with endless episodes',
      () =>
        parseAnimeDetail(
          page(
            `<h1>X</h1><div class="smokelister">Episode List</div><ul>${repeated(
              OVER,
              (i) => `<li><a href="/episode/x-episode-${i}/">X Episode ${i}</a></li>`,
            )}</ul>`,
          ),
          'x',
        ).episodes,
    ],
    [
      'a manga list with endless cards',
      () =>
        parseMangaList(
          page(
            repeated(
              OVER,
              (i) => `<div class="bge"><div class="kan"><a href="/manga/m${i}/"><h3>M ${i}</h3></a></div></div>`,
            ),
          ),
          'https://komiku.test',
        ).items,
    ],
    [
      'an A–Z list with endless titles',
      () => parseListing(page(repeated(OVER, (i) => `<a href="/series/s${i}">S ${i}</a>`)), 'https://oploverz.test'),
    ],
  ])('%s gives the bound of items', (_, read) => {
    expect(read()).toHaveLength(MAX_LIST_ITEMS);
  });
});
