import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import { present } from '../testing/present';
import detailHtml from './fixtures/movie-kimi-no-na-wa.html?raw';
import listHtml from './fixtures/movie-list-page-2.html?raw';
import playerHtml from './fixtures/movie-kimi-no-na-wa-player.html?raw';
import searchHtml from './fixtures/search-frieren.html?raw';
import seriesHtml from './fixtures/series-frieren.html?raw';
import { oploverzLink } from './links';
import { parseEpisodeList, parseListing, parseMoviePage } from './pages';
import { MOVIE_NOT_FOUND_TEXT, movieListItem } from './parsers';
import { readStreams } from './streams';

// Pages of the old theme, which a mirror may still serve; each is recognised by its own markers.
const BASE = 'https://oploverz.am';
const parseCards = parseListing;
const parseMovieDetail = (doc: Document, base: string) => parseMoviePage(doc, base, `${base}/anime/x/`);

describe('cards', () => {
  const cards = parseCards(page(listHtml), BASE);

  it('keeps cards on the own origin under /anime/<slug>/ and drops other hosts and paths', () => {
    expect(cards.map((card) => [card.slug, card.title, card.type])).toEqual([
      ['kimi-no-na-wa', 'Kimi no Na wa.', 'Movie'],
      ['tenki-no-ko', 'Tenki no Ko', 'Movie'],
      ['chainsaw-man-reze-hen', 'Chainsaw Man Movie: Reze-hen', 'Movie'],
    ]);
  });

  it('resolves relative links and posters against the base, any poster host allowed', () => {
    expect(cards[1]).toMatchObject({
      url: 'https://oploverz.am/anime/tenki-no-ko/',
      posterUrl: 'https://oploverz.am/wp-content/uploads/2021/01/tenki-no-ko.jpg',
    });
    expect(cards[2]?.posterUrl).toBe(
      'https://i0.wp.com/oploverz.am/wp-content/uploads/2025/10/reze.jpg?resize=420,595',
    );
  });

  it('enters the shared lists under a movie id', () => {
    expect(movieListItem(present(cards[0], 'card'))).toEqual({
      id: 'oploverz:kimi-no-na-wa',
      title: 'Kimi no Na wa.',
      posterUrl: 'https://oploverz.am/wp-content/uploads/2021/01/kimi-no-na-wa.jpg',
      latestEpisode: null,
      releaseDay: null,
      latestReleaseDate: null,
    });
  });

  it('accepts only the exact own origin', () => {
    expect(oploverzLink('https://oploverz.am:8443/anime/x/', BASE)).toBeNull();
    expect(oploverzLink('http://oploverz.am/anime/x/', BASE)).toBeNull();
    expect(oploverzLink('/anime/x/', BASE)).toBe('https://oploverz.am/anime/x/');
    expect(oploverzLink(null, BASE)).toBeNull();
  });

  it('reads search cards with their type labels', () => {
    expect(parseCards(page(searchHtml), BASE).map((card) => card.type)).toEqual(['TV', 'TV', 'Movie', 'Movie']);
  });
});

describe('parseMovieDetail', () => {
  const detail = parseMovieDetail(page(detailHtml), BASE);

  it('reads title, poster, genres and episode page', () => {
    expect(detail).toMatchObject({
      title: 'Kimi no Na wa.',
      posterUrl: 'https://oploverz.am/wp-content/uploads/2021/01/kimi-no-na-wa.jpg',
      genres: [
        { id: 'drama', title: 'Drama' },
        { id: 'romance', title: 'Romance' },
        { id: 'supernatural', title: 'Supernatural' },
      ],
      episodeUrl: 'https://oploverz.am/kimi-no-na-wa-movie-subtitle-indonesia/',
    });
  });

  it('keeps the five known facts with values, in page order, leaving out Rating and empty ones', () => {
    expect(detail.info).toEqual([
      { label: 'Status', value: 'Completed' },
      { label: 'Studio', value: 'CoMix Wave Films' },
      { label: 'Duration', value: '1 hr. 46 min.' },
      { label: 'Season', value: 'Summer 2016' },
      { label: 'Type', value: 'Movie' },
    ]);
  });

  it.each([
    [
      'cuts a leading title off the first paragraph',
      '<p>Judul Film sebuah kisah.</p><p>Dua.</p>',
      ['sebuah kisah.', 'Dua.'],
    ],
    ['drops a first paragraph that is only the title', '<p> Judul  Film </p><p>Dua.</p>', ['Dua.']],
    ['keeps paragraphs that do not start with the title', '<p>Kisah.</p>', ['Kisah.']],
  ])('%s', (_case, paragraphs, synopsis) => {
    const doc = page(`<h1 class="entry-title">Judul Film</h1><div class="entry-content">${paragraphs}</div>`);
    expect(parseMovieDetail(doc, BASE).synopsis).toEqual(synopsis);
  });

  it('reads the real page’s synopsis without the title', () => {
    expect(detail.synopsis[0]).toMatch(/^Mitsuha Miyamizu/);
    expect(detail.synopsis).toHaveLength(2);
  });

  it('fails with 404 without a heading', () => {
    expect(() => parseMovieDetail(page('<div class="bigcontent"></div>'), BASE)).toThrow(
      expect.objectContaining({ message: MOVIE_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});

describe('players and episode links', () => {
  it('lists the embedded player first and each mirror once with its quality, skipping broken options', () => {
    expect(readStreams(page(playerHtml), BASE)).toEqual([
      { url: 'https://filedon.co/embed/KnNw720', quality: '720p' },
      { url: 'https://filedon.co/embed/KnNw480', quality: '480p' },
      { url: 'https://mega.nz/embed/kNnW#k', quality: '' },
    ]);
  });

  it('gives no players for a page without any', () => {
    expect(readStreams(page('<div id="embed_holder"></div>'), BASE)).toEqual([]);
  });

  it('reads whole-numbered episode links on the own origin', () => {
    expect(parseEpisodeList(page(seriesHtml), BASE, `${BASE}/anime/sousou-no-frieren/`)).toEqual([
      { number: 28, url: 'https://oploverz.am/sousou-no-frieren-episode-28-subtitle-indonesia/' },
      { number: 5, url: 'https://oploverz.am/sousou-no-frieren-episode-5-subtitle-indonesia/' },
      { number: 1, url: 'https://oploverz.am/sousou-no-frieren-episode-1-subtitle-indonesia/' },
    ]);
  });
});
