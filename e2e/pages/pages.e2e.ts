import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { Standins } from '../standins';
import { startBrowserHarness, type BrowserHarness } from '../standins/browser-harness';
import { animeDetailAnswer, type DetailScenario } from './detail-page';

const HERE = dirname(fileURLToPath(import.meta.url));
const APP_CONFIG = join(HERE, '../../vite.config.ts');

let harness: BrowserHarness;
let standins: Standins;
let page: Page;

beforeAll(async () => {
  harness = await startBrowserHarness(join(HERE, 'harness'), APP_CONFIG);
  standins = harness.standins;
}, 120_000);

afterAll(() => harness?.close());

afterEach(async () => {
  standins.restore();
  await page?.close();
});

/** Opens the app on `path` with the given library already stored. */
async function open(path: string, library?: unknown): Promise<Page> {
  page = await harness.browser.newPage({ viewport: { width: 1280, height: 900 } });
  if (library !== undefined) {
    await page.addInitScript((text) => localStorage.setItem('nontaru:library', text), JSON.stringify(library));
  }
  await page.goto(harness.relay.origin + path);
  return page;
}

function serveDetail(slug: string, scenario: DetailScenario): void {
  standins.serve('otakudesu', `/anime/${slug}/`, animeDetailAnswer(standins.origins, slug, scenario));
}

const storedLibrary = (tab: Page) =>
  tab.evaluate(() => JSON.parse(localStorage.getItem('nontaru:library') ?? 'null') as Record<string, unknown>);

const libraryWith = (fields: Record<string, unknown>) => ({
  version: 1,
  history: [],
  favorites: [],
  watchedEpisodeIds: [],
  progress: {},
  preferredQuality: null,
  reading: [],
  readChapterIds: [],
  mangaFavorites: [],
  ...fields,
});

describe('home page', () => {
  it('searches on submit, clears with an empty search, and going back brings the text back', async () => {
    const tab = await open('/');
    const field = tab.getByRole('searchbox', { name: 'Cari judul anime' });
    await field.fill('  naruto  ');
    await field.press('Enter');
    await tab.waitForURL(`${harness.relay.origin}/?q=naruto`);
    await expect
      .poll(() => tab.getByRole('status').textContent())
      .toBe('Tidak ada yang cocok. Coba kata kunci lain atau judul dalam bahasa Jepang.');
    expect(await tab.locator('.poster-grid').count()).toBe(0);

    await field.fill('');
    await tab.getByRole('button', { name: 'Cari' }).click();
    await tab.waitForURL(`${harness.relay.origin}/`);
    await tab.getByRole('heading', { name: 'Hasil untuk "naruto"' }).waitFor({ state: 'detached' });
    await tab.goBack();
    await tab.waitForURL(`${harness.relay.origin}/?q=naruto`);
    // The field follows the address once the page has drawn the restored search.
    await expect.poll(() => field.inputValue()).toBe('naruto');
  });

  it('shows search results as cards with their count', async () => {
    const tab = await open('/?q=frieren');
    await tab.getByRole('heading', { name: 'Hasil untuk "frieren"' }).waitFor();
    await expect.poll(() => tab.getByRole('status').textContent()).toMatch(/^\d+ hasil$/);
    expect(await tab.locator('.poster-grid .anime-card').count()).toBeGreaterThan(0);
  });

  it('ranks by score and keeps the front-page order of equal scores', async () => {
    serveDetail('kusuriya-hitorigoto-s3-sub-indo', { title: 'Kusuriya', score: '8.50', episodes: 3 });
    serveDetail('dandadan-s2-sub-indo', { title: 'Dandadan', score: '8.5', episodes: 3 });
    serveDetail('one-piece-sub-indo', { title: 'One Piece', score: '9.01', episodes: 3 });
    const tab = await open('/');
    const ranking = tab.getByRole('region', { name: 'Top 10 anime baru' });
    await ranking.getByRole('listitem').first().waitFor();
    const titles = await ranking.locator('.ranking__title').allInnerTexts();
    expect(titles.slice(0, 3)).toEqual([
      expect.stringContaining('One Piece'),
      expect.stringContaining('Kusuriya no Hitorigoto Season 3'),
      expect.stringContaining('Dandadan Season 2'),
    ]);
    expect(await ranking.locator('.ranking__score').first().innerText()).toBe('9.01');
  });

  it('shows the continue-watching card of an episode nearly done with the next one out', async () => {
    serveDetail('sousou-frieren-s2-sub-indo', { title: 'Frieren', episodes: 6 });
    const tab = await open(
      '/',
      libraryWith({
        history: [
          {
            animeId: 'sousou-frieren-s2-sub-indo',
            animeTitle: 'Sousou no Frieren Season 2',
            posterUrl: null,
            episodeId: 'sousou-frieren-s2-sub-indo-episode-5',
            episodeTitle: 'Episode 5',
            watchedAt: Date.now() - 3_600_000,
          },
        ],
        progress: { 'sousou-frieren-s2-sub-indo-episode-5': { position: 1380, duration: 1440, updatedAt: Date.now() } },
      }),
    );
    const card = tab.locator('.continue-card');
    await card.getByText('Ep 6 sudah keluar').waitFor();
    expect(await card.locator('.continue-card__line').innerText()).toBe('Episode 5 · sisa 1 menit');
    const play = card.getByRole('link', { name: 'Tonton Ep 6' });
    expect(await play.getAttribute('href')).toBe('/watch/sousou-frieren-s2-sub-indo-episode-6');
  });

  it('switches status to page 1 and keeps the previous page dimmed while the next one loads', async () => {
    const tab = await open('/');
    const browse = tab.getByRole('navigation', { name: 'Paginasi' });
    await browse.waitFor();
    const firstCards = await tab.locator('.paged-grid .anime-card').allInnerTexts();

    standins.slow('otakudesu', '/ongoing-anime/page/', 1500);
    await tab.getByRole('button', { name: /Berikutnya/ }).click();
    const grid = tab.locator('.paged-grid__items');
    await expect.poll(() => grid.getAttribute('aria-busy')).toBe('true');
    expect(await tab.locator('.paged-grid .anime-card').allInnerTexts()).toEqual(firstCards);
    await expect.poll(() => browse.innerText(), { timeout: 10_000 }).toContain('Halaman 2');
    expect(await grid.getAttribute('aria-busy')).toBe('false');

    await tab.getByRole('button', { name: 'Tamat', exact: true }).click();
    await expect
      .poll(() => tab.getByRole('button', { name: 'Tamat', exact: true }).getAttribute('aria-pressed'))
      .toBe('true');
    await expect.poll(() => browse.innerText()).toContain('Halaman 1');
  });

  it('shows the source error after the retries and recovers with "Coba lagi"', async () => {
    standins.fail('otakudesu', '/', 503);
    const tab = await open('/');
    const alert = tab.getByRole('alert').filter({ hasText: 'Sumber anime mengembalikan error (503).' }).first();
    await alert.waitFor({ timeout: 30_000 });
    standins.restore();
    await alert.getByRole('button', { name: 'Coba lagi' }).click();
    await tab.getByRole('region', { name: 'Top 10 anime baru' }).waitFor({ timeout: 15_000 });
  }, 60_000);
});

describe('anime page', () => {
  it('starts at episode 1, offers the newest, labels the status and toggles the favourite', async () => {
    serveDetail('twelve-sub-indo', { title: 'Dua Belas', status: 'Completed', episodes: 12 });
    const tab = await open('/anime/twelve-sub-indo');
    await tab.getByRole('heading', { name: 'Dua Belas', level: 1 }).waitFor();
    expect(await tab.getByRole('link', { name: 'Tonton Ep 1' }).getAttribute('href')).toBe(
      '/watch/twelve-sub-indo-episode-1',
    );
    expect(await tab.getByRole('link', { name: 'Terbaru: Ep 12' }).count()).toBe(1);
    expect(await tab.locator('.anime-hero__facts').innerText()).toContain('Tamat');

    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).click();
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).waitFor();
    const favorites = (await storedLibrary(tab)).favorites as Record<string, unknown>[];
    expect(favorites[0]).toMatchObject({
      animeId: 'twelve-sub-indo',
      seenEpisodeCount: 12,
      notifiedEpisodeCount: null,
    });
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).click();
    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).waitFor();
    expect((await storedLibrary(tab)).favorites).toEqual([]);
  });

  it('shows "Belum ada episode." and no play buttons for an anime without episodes', async () => {
    serveDetail('empty-sub-indo', { title: 'Kosong', episodes: 0 });
    const tab = await open('/anime/empty-sub-indo');
    await tab.getByText('Belum ada episode.').waitFor();
    expect(await tab.locator('.anime-hero__actions a').count()).toBe(0);
    expect(await tab.getByRole('progressbar').count()).toBe(0);
    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).click();
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).waitFor();
  });

  it('marks episodes through the menu of a right click and counts them', async () => {
    serveDetail('marks-sub-indo', { title: 'Tanda', episodes: 12 });
    const tab = await open('/anime/marks-sub-indo');
    const count = tab.locator('.anime-episodes__count');
    await expect.poll(() => count.innerText()).toBe('0 dari 12 ditonton');

    await tab.getByRole('link', { name: 'Episode 5', exact: true }).click({ button: 'right' });
    const menu = tab.getByRole('dialog', { name: 'Menu Episode 5' });
    await menu.getByRole('button', { name: 'Tandai sudah ditonton sampai episode ini (5 episode)' }).click();
    await expect.poll(() => count.innerText()).toBe('5 dari 12 ditonton');
    expect(await menu.count()).toBe(0);

    await tab.getByRole('link', { name: 'Episode 5, sudah ditonton' }).click({ button: 'right' });
    await tab
      .getByRole('dialog', { name: 'Menu Episode 5' })
      .getByRole('button', { name: 'Tandai belum ditonton' })
      .click();
    await expect.poll(() => count.innerText()).toBe('4 dari 12 ditonton');
    expect(await tab.getByRole('progressbar', { name: 'Episode ditonton' }).getAttribute('aria-valuenow')).toBe('4');
  });
});
