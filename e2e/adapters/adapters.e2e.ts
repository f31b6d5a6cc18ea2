import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { Standins } from '../standins';
import { startBrowserHarness, type BrowserHarness } from '../harness/browser-harness';
import type { OperationName } from './harness/main';

const HARNESS = join(dirname(fileURLToPath(import.meta.url)), 'harness');

let harness: BrowserHarness;
let standins: Standins;
let page: Page;

beforeAll(async () => {
  harness = await startBrowserHarness(HARNESS);
  standins = harness.standins;
  page = await harness.browser.newPage();
  await page.goto(`${harness.relay.origin}/`);
  await page.waitForFunction(() => 'harness' in window);
}, 120_000);

afterAll(() => harness?.close());

afterEach(() => standins.restore());

interface Outcome {
  value?: unknown;
  error?: { name?: string; message?: string; status?: number };
}

/** Runs one adapter operation in the page. */
function run(name: OperationName, ...args: unknown[]): Promise<Outcome> {
  return page.evaluate(
    ([operation, values]) =>
      (window as unknown as { harness: { run(name: string, ...args: unknown[]): Promise<Outcome> } }).harness.run(
        operation,
        ...values,
      ),
    [name, args] as const,
  );
}

async function value<T>(name: OperationName, ...args: unknown[]): Promise<T> {
  const outcome = await run(name, ...args);
  expect(outcome.error).toBeUndefined();
  return outcome.value as T;
}

describe('anime source', () => {
  it('reads the front page, the lists, the genres and the schedule', async () => {
    const home = await value<{ ongoing: { id: string }[]; completed: unknown[] }>('fetchHome');
    expect(home.ongoing.map((item) => item.id)).toContain('yume∞mita-sub-indo');
    expect(home.completed).toHaveLength(3);
    expect(await value('fetchAnimeList', 'ongoing', 3)).toMatchObject({
      pagination: { currentPage: 3, nextPage: 4, totalPages: 17 },
    });
    expect(await value('fetchGenres')).toContainEqual({ id: 'martial-arts', title: 'Martial Arts' });
    expect(await value('fetchGenrePage', 'slice of life', 2)).toMatchObject({ pagination: { currentPage: 2 } });
    expect(standins.sites.otakudesu.log).toContain('GET /genres/slice%20of%20life/page/2/');
    expect(await value('fetchSchedule')).toContainEqual({
      day: 'Random',
      anime: [{ id: 'petualangan-laut-timur-sub-indo', title: 'Petualangan Laut Timur' }],
    });
  });

  it('searches with the titles Kitsu knows', async () => {
    const results = await value<{ id: string }[]>('searchAnime', 'frieren');
    expect(results[0]?.id).toBe('sousou-frieren-sub-indo');
    expect(standins.sites.kitsu.log.at(-1)).toMatch(/^GET \/api\/edge\/anime\?filter\[text\]=frieren&page\[limit\]=3/);
  });

  it('reads an anime and an episode with its nonce-bearing servers', async () => {
    expect(await value('fetchAnimeDetail', 'rezero-s3-sub-indo')).toMatchObject({
      title: 'Re:Zero kara Hajimeru Isekai Seikatsu Season 3',
      episodes: expect.arrayContaining([{ id: 'rzero-s3-ova-sub-indo', title: 'OVA' }]),
    });
    const episode = await value<{ servers: { token: string }[]; defaultStreamUrl: string | null }>(
      'fetchEpisode',
      'rzero-s3-episode-15-sub-indo',
    );
    expect(episode.defaultStreamUrl).toBeNull();
    expect(episode.servers).toHaveLength(6);
    expect(JSON.parse(episode.servers[0]?.token ?? '{}')).toMatchObject({ nonce: 'c3f1e2d4a5' });
  });

  it.each([
    [720, { server: 'filedon', quality: '720p', source: { kind: 'video' } }],
    [360, { server: 'mega', quality: '360p', source: { kind: 'embed' } }],
  ])('resolves the server chosen for %s over the stream endpoint', async (quality, expected) => {
    const outcome = await value<{ source: { url: string } }>(
      'resolveChosenStream',
      'rzero-s3-episode-15-sub-indo',
      quality,
    );
    expect(outcome).toMatchObject(expected);
    expect(
      outcome.source.url.startsWith(
        expected.source.kind === 'video' ? standins.origins.filedon : standins.origins.otakudesu,
      ),
    ).toBe(true);
  });

  it('falls back to the Filedon player page when Filedon fails', async () => {
    standins.fail('filedon', '/embed/');
    expect(await value('resolveChosenStream', 'rzero-s3-episode-15-sub-indo', 720)).toMatchObject({
      source: { kind: 'embed', url: `${standins.origins.filedon}/embed/720p-3` },
    });
  });

  it('shows a source answering 503 as its Indonesian error with the status', async () => {
    standins.fail('otakudesu', '/anime/');
    expect(await run('fetchAnimeDetail', 'rezero-s3-sub-indo')).toEqual({
      error: { name: 'ApiError', message: 'Sumber anime mengembalikan error (503).', status: 503 },
    });
  });

  it('keeps one id for an escaped slug from the card to the favourite, requesting it encoded once', async () => {
    const journey = await value('escapedSlugJourney');
    expect(journey).toEqual({
      cardId: 'yume∞mita-sub-indo',
      path: '/anime/yume%E2%88%9Emita-sub-indo',
      routeId: 'yume∞mita-sub-indo',
      detailPageCached: true,
      favoriteIds: ['yume∞mita-sub-indo'],
    });
    expect(standins.sites.otakudesu.log.filter((line) => line.includes('/anime/yume'))).toEqual([
      'GET /anime/yume%E2%88%9Emita-sub-indo/',
    ]);
  });
});

describe('second source as it is served now', () => {
  it('reads the movie list, a movie and its players', async () => {
    const list = await value<{ items: { id: string }[]; pagination: unknown }>('fetchMovieList', 1);
    expect(list.items.map((item) => item.id)).toEqual([
      'oploverz:kimi-no-na-wa',
      'oploverz:sousou-no-frieren-movie',
      'oploverz:tenki-no-ko',
    ]);
    const movie = await value<{ episodeUrl: string }>('fetchMovieDetail', 'kimi-no-na-wa');
    expect(movie.episodeUrl).toBe(`${standins.origins.oploverz}/series/kimi-no-na-wa/episode/1`);
    const streams = await value<{ quality: string; source: { kind: string } }[]>('fetchMovieStreams', movie.episodeUrl);
    expect(streams.map((stream) => [stream.quality, stream.source.kind])).toEqual([
      ['480p', 'embed'],
      ['720p', 'video'],
      ['1080p', 'embed'],
    ]);
  });

  it('finds a fallback episode with its qualities, and related titles', async () => {
    expect(await value('findFallbackEpisode', 'Sousou no Frieren', 5)).toMatchObject({
      title: 'Sousou no Frieren Episode 5',
      streams: [
        { url: expect.stringContaining('blogger.com'), quality: '360p' },
        { url: expect.stringContaining('blogger.com'), quality: '480p' },
        { url: expect.stringContaining('blogger.com'), quality: '720p' },
        { url: `${standins.origins.oploverz}/e/frn5-1080?sub=id&autoplay=1`, quality: '1080p' },
      ],
    });
    expect(standins.sites.oploverz.log.slice(-3)).toEqual([
      'GET /series',
      'GET /series/sousou-no-frieren',
      'GET /series/sousou-no-frieren/episode/5',
    ]);
    const related = await value<{ id: string }[]>(
      'findRelatedTitles',
      'Sousou no Frieren Season 2',
      'sousou-frieren-s2-sub-indo',
    );
    expect(related.map((item) => item.id)).toContain('oploverz:sousou-no-frieren-movie');
  });
});

describe('second source on a mirror with the old theme', () => {
  it('reads the movie list, a movie and its players', async () => {
    standins.useOploverzTheme('wordpress');
    const list = await value<{ items: { id: string }[]; pagination: unknown }>('fetchMovieList', 2);
    expect(list.items.map((item) => item.id)).toEqual([
      'oploverz:kimi-no-na-wa',
      'oploverz:tenki-no-ko',
      'oploverz:chainsaw-man-reze-hen',
    ]);
    const movie = await value<{ episodeUrl: string }>('fetchMovieDetail', 'kimi-no-na-wa');
    expect(movie.episodeUrl).toBe(`${standins.origins.oploverz}/kimi-no-na-wa-movie-subtitle-indonesia/`);
    const streams = await value<{ source: { kind: string } }[]>('fetchMovieStreams', movie.episodeUrl);
    // The saved page's Filedon players name the real host, which the stand-in rewrites to its own.
    expect(streams.map((stream) => stream.source.kind)).toEqual(['video', 'video', 'embed']);
  });

  it('finds a fallback episode and related titles', async () => {
    standins.useOploverzTheme('wordpress');
    expect(await value('findFallbackEpisode', 'Sousou no Frieren', 5)).toMatchObject({
      title: 'Sousou no Frieren Episode 5',
      streams: [
        { url: expect.stringContaining('blogger.com'), quality: '720p' },
        { url: `${standins.origins.filedon}/embed/Frn5`, quality: '480p' },
      ],
    });
    const related = await value<{ id: string }[]>(
      'findRelatedTitles',
      'Sousou no Frieren Season 2',
      'sousou-frieren-s2-sub-indo',
    );
    expect(related.map((item) => item.id)).toContain('oploverz:sousou-no-frieren-movie');
  });
});

describe('manga site', () => {
  it('reads a list from the listing host, a search, a title and a chapter', async () => {
    const list = await value<{ items: { posterUrl: string }[] }>('fetchMangaList', 'manhwa', 2);
    expect(list.items[0]?.posterUrl.startsWith(`${standins.origins.komiku}/`)).toBe(true);
    expect(standins.sites.komikuApi.log).toContain('GET /manga/page/2/?tipe=manhwa');
    expect((await value<{ id: string }[]>('searchManga', 'frieren'))[0]?.id).toBe('sousou-no-frieren');
    expect(await value('fetchMangaDetail', 'one-piece-indonesia')).toMatchObject({ title: 'One Piece', type: 'Manga' });
    const chapter = await value<{ images: string[] }>('fetchMangaChapter', 'one-piece-chapter-1133');
    expect(chapter.images).toHaveLength(4);
  });
});
