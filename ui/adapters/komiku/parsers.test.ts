import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import chapterHtml from './fixtures/chapter-one-piece-1133.html?raw';
import liveChapterHtml from './fixtures/chapter-solo-leveling-201.html?raw';
import detailHtml from './fixtures/manga-one-piece.html?raw';
import listHtml from './fixtures/manga-list-page-2.html?raw';
import searchHtml from './fixtures/search-frieren.html?raw';
import {
  CHAPTER_NOT_FOUND_TEXT,
  MANGA_NOT_FOUND_TEXT,
  parseMangaChapter,
  parseMangaDetail,
  parseMangaList,
} from './parsers';

const SITE = 'https://komiku.org';

describe('parseMangaList', () => {
  const list = parseMangaList(page(listHtml), SITE);

  it('reads cards and drops slugs with underscores and cards without a manga link', () => {
    expect(list.items.map((item) => item.id)).toEqual([
      'one-piece-indonesia',
      'solo-leveling-id',
      'tensei-shitara-slime',
    ]);
  });

  it('reads the first card completely, with the cover resized and the newest chapter last', () => {
    expect(list.items[0]).toEqual({
      id: 'one-piece-indonesia',
      title: 'One Piece',
      posterUrl: 'https://thumbnail.komiku.org/uploads/manga/one-piece/manga_thumbnail-One-Piece.jpg?w=420',
      type: 'Manga',
      latestChapter: 'Chapter 1133',
      updated: '2 jam lalu',
    });
  });

  it('resolves a relative lazy cover against the site and replaces its query', () => {
    expect(list.items[1]?.posterUrl).toBe('https://komiku.org/uploads/manga/solo-leveling/cover.jpg?w=420');
  });

  it.each([
    ['without a vertical bar', 1],
    ['with an empty second piece', 2],
  ])('gives updated null for a sub-title %s', (_case, index) => {
    expect(list.items[index]?.updated).toBeNull();
  });

  it('tells a next page by an hx-get link to a page', () => {
    expect(list.hasNextPage).toBe(true);
    expect(parseMangaList(page(searchHtml), SITE)).toMatchObject({ hasNextPage: false });
  });

  it('accepts a relative and an absolute link to the same page as one id', () => {
    const card = (href: string) => `<div class="bge"><div class="kan"><a href="${href}"><h3>X</h3></a></div></div>`;
    const doc = page(
      card('/manga/abc-123/') + card('https://komiku.org/manga/abc-123/') + card('/manga/ab.c/') + card('/manga/kōmi/'),
    );
    expect(parseMangaList(doc, SITE).items.map((item) => item.id)).toEqual(['abc-123', 'abc-123']);
  });
});

describe('parseMangaDetail', () => {
  const detail = parseMangaDetail(page(detailHtml), 'one-piece-indonesia', SITE);

  it('reads the info rows, genres and synopsis', () => {
    expect(detail).toMatchObject({
      id: 'one-piece-indonesia',
      title: 'One Piece',
      altTitle: 'Wan Pīsu',
      posterUrl: 'https://thumbnail.komiku.org/uploads/manga/one-piece/cover.jpg',
      type: 'Manga',
      author: 'Oda Eiichiro',
      status: 'Ongoing',
      readingDirection: 'Kanan ke kiri',
      genres: ['Action', 'Adventure', 'Comedy'],
      synopsis:
        'Gol D. Roger dikenal sebagai Raja Bajak Laut. Sebelum dihukum mati, ia mengumumkan harta karunnya, One Piece.',
    });
  });

  it('lists chapters newest first, dropping a slug with a dot', () => {
    expect(detail.chapters).toEqual([
      { id: 'one-piece-chapter-1133', title: 'Chapter 1133', date: '13/12/2025' },
      { id: 'one-piece-chapter-1132', title: 'Chapter 1132', date: '06/12/2025' },
      { id: 'one-piece-chapter-1', title: 'Chapter 1', date: null },
    ]);
  });

  const info = (rows: string, heading = '') =>
    page(
      `<div id="Judul">${heading}</div><div class="ims"><img src="/c.jpg"></div><table class="inftable">${rows}</table>`,
    );

  it.each([
    [
      'an info title wins',
      info('<tr><td>Judul:</td><td>Dari Info</td></tr>', '<h1><span itemprop="name">Nama</span></h1>'),
      'Dari Info',
    ],
    [
      '"Judul Alternatif" is not the title',
      info('<tr><td>Judul Alternatif</td><td>Lain</td></tr>', '<h1>Komik  Berserk</h1>'),
      'Berserk',
    ],
    ['a "Komik " heading loses the word', info('', '<h1>komik Vagabond</h1>'), 'Vagabond'],
    ['no title at all gives the id', info(''), 'the-id'],
  ])('title: %s', (_case, doc, title) => {
    expect(parseMangaDetail(doc, 'the-id', SITE).title).toBe(title);
  });

  it('gives null for an info value without a letter or digit and uses "Author" before "Pengarang"', () => {
    const doc = info(
      '<tr><td>Status</td><td> - </td></tr><tr><td>Pengarang</td><td>B</td></tr><tr><td>Author</td><td>A</td></tr>',
    );
    expect(parseMangaDetail(doc, 'x', SITE)).toMatchObject({ status: null, author: 'A' });
  });

  it('accepts a poster without chapters, and fails with 404 when both are missing', () => {
    expect(parseMangaDetail(info(''), 'x', SITE).chapters).toEqual([]);
    expect(() => parseMangaDetail(page('<div id="Judul"><h1>Komik X</h1></div>'), 'x', SITE)).toThrow(
      expect.objectContaining({ message: MANGA_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});

describe('parseMangaChapter', () => {
  it('reads the images in order, resolving relative and lazy ones and dropping the /asset/ ones', () => {
    expect(parseMangaChapter(page(chapterHtml), 'one-piece-chapter-1133', SITE)).toEqual({
      id: 'one-piece-chapter-1133',
      title: 'One Piece Chapter 1133',
      mangaId: 'one-piece-indonesia',
      images: [
        'https://img.komiku.org/uploads2/one-piece/1133/01.jpg',
        'https://img.komiku.org/uploads2/one-piece/1133/02.jpg',
        'https://komiku.org/uploads2/one-piece/1133/03.jpg',
        'https://img.komiku.org/uploads2/one-piece/1133/04.jpg',
      ],
      imageFallbacks: [null, null, null, null],
    });
  });

  it('keeps only the numbered pages when the site marks them, dropping the banner before them', () => {
    const chapter = parseMangaChapter(page(liveChapterHtml), 'solo-leveling-chapter-201', SITE);
    expect(chapter).toMatchObject({ title: 'Solo Leveling Chapter 201', mangaId: 'solo-leveling-id' });
    expect(chapter.images).toEqual([
      'https://image2.komiku.to/upload5/solo-leveling/201/1.webp',
      'https://image7.komiku.to/upload5/solo-leveling/201/2.jpg?v=3',
      'https://img.komiku.org/upload5/solo-leveling/201/3.png',
    ]);
  });

  it('gives each mirror image the same path on the host its own error handler swaps in', () => {
    expect(parseMangaChapter(page(liveChapterHtml), 'x', SITE).imageFallbacks).toEqual([
      'https://img.komiku.org/upload5/solo-leveling/201/1.webp',
      'https://img.komiku.org/upload5/solo-leveling/201/2.jpg?v=3',
      null,
    ]);
  });

  it.each([
    ['a handler that swaps another host', "this.src=this.src.replace('image9.komiku.to','img.komiku.org')"],
    ['a swap to something that is not a host', "this.src=this.src.replace('image2.komiku.to','x.org/evil?')"],
    ['a handler without a swap', 'this.remove()'],
  ])('gives no fallback for %s', (_case, handler) => {
    const doc = page(
      `<div id="Baca_Komik"><img src="https://image2.komiku.to/a/1.jpg" class="klazy" id="1" onerror="${handler}"></div>`,
    );
    expect(parseMangaChapter(doc, 'x', SITE).imageFallbacks).toEqual([null]);
  });

  it('falls back to the id for the title and null for the manga', () => {
    const doc = page('<div id="Baca_Komik"><img src="https://img.komiku.org/1.jpg"></div>');
    expect(parseMangaChapter(doc, 'abc-chapter-1', SITE)).toMatchObject({ title: 'abc-chapter-1', mangaId: null });
  });

  it('fails with 404 when the only images lie under /asset/', () => {
    const doc = page(
      '<div id="Baca_Komik"><img src="/asset/img/iklan.gif"><img data-src="https://komiku.org/asset/x.png"></div>',
    );
    expect(() => parseMangaChapter(doc, 'x', SITE)).toThrow(
      expect.objectContaining({ message: CHAPTER_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});
