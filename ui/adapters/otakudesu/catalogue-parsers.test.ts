import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import { parseGenreCards, parseSearchCards, toListItems } from './cards';
import {
  GENRES_UNREADABLE_TEXT,
  HOME_UNREADABLE_TEXT,
  SCHEDULE_UNREADABLE_TEXT,
  parseGenres,
  parseHome,
  parseSchedule,
  parseStatusList,
} from './catalogue-parsers';
import genreListHtml from './fixtures/genre-list.html?raw';
import genrePageHtml from './fixtures/genre-action-page-2.html?raw';
import homeHtml from './fixtures/home.html?raw';
import ongoingHtml from './fixtures/ongoing-anime-page-3.html?raw';
import scheduleHtml from './fixtures/jadwal-rilis.html?raw';
import searchHtml from './fixtures/search.html?raw';

describe('front page', () => {
  const home = parseHome(page(homeHtml));

  it('reads the ongoing cards with day, date and lazy posters, dropping cards without an id', () => {
    expect(home.ongoing.map((item) => item.id)).toEqual([
      'sousou-frieren-s2-sub-indo',
      'kusuriya-hitorigoto-s3-sub-indo',
      'yume∞mita-sub-indo',
      'one-piece-sub-indo',
    ]);
    expect(home.ongoing[1]).toEqual({
      id: 'kusuriya-hitorigoto-s3-sub-indo',
      title: 'Kusuriya no Hitorigoto Season 3',
      posterUrl: 'https://otakudesu.blog/wp-content/uploads/2025/10/Kusuriya-S3.jpg',
      latestEpisode: 12,
      releaseDay: 'Minggu',
      latestReleaseDate: '14 Des',
    });
  });

  it.each([
    ['Episode 12', 0, 12],
    ['Episode 12.5', 1, 12],
    ['Ep 7', 2, null],
    ['Episode ?', 3, null],
  ])('episode text %s gives %s', (_text, index, latestEpisode) => {
    expect(home.ongoing[index]?.latestEpisode).toBe(latestEpisode);
  });

  it('reads completed cards with the number first, never with a release day, and keeps a missing date as null', () => {
    expect(home.completed.map((item) => [item.id, item.latestEpisode, item.releaseDay])).toEqual([
      ['dandadan-s2-sub-indo', 12, null],
      ['rezero-s3-sub-indo', 25, null],
      ['chainsaw-man-reze-sub-indo', 1, null],
    ]);
    expect(home.completed[2]?.posterUrl).toBeNull();
    expect(home.ongoing[3]?.latestReleaseDate).toBeNull();
  });

  it('gives only the ongoing list when the completed block is missing', () => {
    const doc = page(homeHtml);
    doc.querySelectorAll('.venz')[1]?.remove();
    const result = parseHome(doc);
    expect(result.ongoing).toHaveLength(4);
    expect(result.completed).toEqual([]);
  });

  it('fails when both blocks hold no card, but not when the cards merely lack links', () => {
    expect(() => parseHome(page('<div class="venz"><ul></ul></div><div class="venz"><ul></ul></div>'))).toThrow(
      HOME_UNREADABLE_TEXT,
    );
    const linkless = '<div class="venz"><ul><li><h2 class="jdlflm">A</h2></li></ul></div>';
    expect(parseHome(page(linkless + linkless))).toEqual({ ongoing: [], completed: [] });
  });
});

describe('status, genre and search lists', () => {
  it('reads a status list page in its mode', () => {
    const doc = page(ongoingHtml);
    expect(parseStatusList(doc, 'ongoing').map((item) => [item.id, item.latestEpisode, item.releaseDay])).toEqual([
      ['boruto-two-blue-vortex-sub-indo', 24, 'Selasa'],
      ['ore-dake-level-up-s2-sub-indo', 8, 'Rabu'],
    ]);
    expect(parseStatusList(doc, 'completed')[0]?.releaseDay).toBeNull();
  });

  it('reads genre page cards with "N Eps" counts', () => {
    expect(toListItems(parseGenreCards(page(genrePageHtml)))).toEqual([
      {
        id: 'jujutsu-kaisen-s2-sub-indo',
        title: 'Jujutsu Kaisen Season 2',
        posterUrl: 'https://otakudesu.blog/wp-content/uploads/2023/07/Jujutsu-S2.jpg',
        latestEpisode: 23,
        releaseDay: null,
        latestReleaseDate: null,
      },
      {
        id: 'kaijuu-8-gou-sub-indo',
        title: 'Kaijuu 8-gou',
        posterUrl: 'https://otakudesu.blog/wp-content/uploads/2024/04/Kaijuu-8.jpg',
        latestEpisode: null,
        releaseDay: null,
        latestReleaseDate: null,
      },
    ]);
  });

  it('strips the subtitle words and a trailing episode range from search titles', () => {
    expect(
      toListItems(parseSearchCards(page(searchHtml))).map((item) => [item.id, item.title, item.posterUrl]),
    ).toEqual([
      ['sousou-frieren-sub-indo', 'Sousou no Frieren', 'https://otakudesu.blog/wp-content/uploads/2023/09/Frieren.jpg'],
      // The subtitle words stand before the parenthesis here, so only the parenthesis goes.
      [
        'sousou-frieren-s2-sub-indo',
        'Sousou no Frieren Season 2 Subtitle Indonesia',
        'https://otakudesu.blog/wp-content/uploads/2025/12/Frieren-S2.jpg',
      ],
      ['frieren-mini-sub-indo', 'Sousou no Frieren: ●● no Mahou', null],
    ]);
  });

  it('gives an empty list for a page without cards', () => {
    expect(parseStatusList(page('<html><body><p>Kosong</p></body></html>'), 'ongoing')).toEqual([]);
    expect(parseSearchCards(page('<ul class="chivsrc"></ul>'))).toEqual([]);
  });
});

describe('genre list and schedule', () => {
  it('reads genre links, relative or absolute, and drops the untitled one', () => {
    expect(parseGenres(page(genreListHtml))).toEqual([
      { id: 'action', title: 'Action' },
      { id: 'adventure', title: 'Adventure' },
      { id: 'comedy', title: 'Comedy' },
      { id: 'demons', title: 'Demons' },
      { id: 'martial-arts', title: 'Martial Arts' },
      { id: 'slice-of-life', title: 'Slice of Life' },
    ]);
    expect(() => parseGenres(page('<ul class="genres"><li></li></ul>'))).toThrow(GENRES_UNREADABLE_TEXT);
  });

  it('keeps a day without anime, drops a day without a name and links without a title', () => {
    const days = parseSchedule(page(scheduleHtml));
    expect(days.map((day) => [day.day, day.anime.map((anime) => anime.id)])).toEqual([
      ['Senin', ['kimi-to-idol-precure-sub-indo', 'gachiakuta-sub-indo']],
      ['Selasa', []],
      ['Sabtu', ['sousou-frieren-s2-sub-indo', 'yume∞mita-sub-indo']],
      ['Random', ['one-piece-sub-indo']],
    ]);
    expect(() => parseSchedule(page('<div class="kglist321"><h2></h2></div>'))).toThrow(SCHEDULE_UNREADABLE_TEXT);
  });
});

describe('card pictures', () => {
  it('are absolute https addresses, never a plain-http or relative address as written', () => {
    const doc = page(`<ul class="chivsrc">
      <li><img src="http://192.168.1.5/p.jpg"><h2><a href="https://otakudesu.blog/anime/a-sub-indo/">A</a></h2></li>
      <li><img src="/wp-content/b.jpg"><h2><a href="https://otakudesu.blog/anime/b-sub-indo/">B</a></h2></li>
    </ul>`);
    expect(toListItems(parseSearchCards(doc)).map((item) => item.posterUrl)).toEqual([
      'https://192.168.1.5/p.jpg',
      null,
    ]);
  });
});
