import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { startStandins, VIDEO_SECONDS, type Standins } from '../standins';
import { WEEK } from '../standins/anime-week';
import { WatchPageModel } from './watch-page';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  // The episodes' direct videos are known to the interface by Filedon's real name.
  standins = await startStandins({ filedonName: 'filedon.co' });
});

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

describe('the first walk through the real window', () => {
  it('shows the home page, opens an anime, keeps it as a favourite across a restart', async () => {
    app = await AppWindow.launch();
    // Point the installed app at the stand-ins the way a moved source would: stored overrides.
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await app.reload();
    await app.waitForLoad();
    await app.waitFor(
      'document.querySelector(".ranking__list a") && document.querySelector(".paged-grid .anime-card")',
    );
    // Posters come straight from the stand-ins over TLS that the web view trusts in test builds.
    await app.waitFor(
      '[...document.querySelectorAll(".paged-grid .anime-card img")].some((img) => img.complete && img.naturalWidth > 0)',
    );
    await app.screenshot('home-wide');
    await app.setWindowRect({ width: 500, height: 900 });
    await app.waitFor('innerWidth <= 500');
    await app.screenshot('home-narrow');
    await app.setWindowRect({ width: 1100, height: 700 });
    await app.waitFor('innerWidth > 1000');

    await app.click('css selector', '.paged-grid .anime-card');
    await app.waitFor('location.pathname.startsWith("/anime/") && document.querySelector(".title-hero__title")');
    const path = await app.execute<string>('return location.pathname');
    await app.screenshot('anime-wide');
    await app.click('xpath', "//button[normalize-space()='Tambah ke Favorit']");
    await app.waitFor('document.querySelector("button[aria-pressed=true]")?.textContent === "Favorit"');
    await app.setWindowRect({ width: 500, height: 900 });
    await app.waitFor('innerWidth <= 500');
    await app.screenshot('anime-narrow');

    app = await app.restart();
    await app.navigate(`app://localhost${path}`);
    await app.waitFor('document.querySelector(".title-hero__title")');
    await app.waitFor('document.querySelector("button[aria-pressed=true]")?.textContent === "Favorit"');
    const favorites = await app.execute<{ animeId: string }[]>(
      'return JSON.parse(localStorage.getItem("nontaru:library")).favorites',
    );
    expect(favorites.map((favorite) => favorite.animeId)).toEqual([decodeURIComponent(path.split('/')[2] ?? '')]);
  });
});

const FAVORITE = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'penyihir-kota-hujan-sub-indo');
const WATCHED = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'ksatria-senja-sub-indo');
const GLANCED = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'toko-roti-ajaib-sub-indo');

/** The pictures in sight (lazy ones further down may still wait). */
const PICTURES_IN_SIGHT = `[...document.images].filter((img) => {
  const r = img.getBoundingClientRect();
  return r.width > 0 && r.bottom > 0 && r.top < innerHeight;
})`;

/** Waits for the page to be ready with every picture in sight decoded (a snapshot skips undecoded ones). */
async function drawn(window: AppWindow, ready: string): Promise<void> {
  await window.waitFor(`(${ready}) && ${PICTURES_IN_SIGHT}.every((img) => img.complete && img.naturalWidth > 0)`);
  await window.executeAsync(`
    const done = arguments[arguments.length - 1];
    Promise.all(${PICTURES_IN_SIGHT}.map((img) => img.decode().catch(() => undefined)))
      .then(() => requestAnimationFrame(() => requestAnimationFrame(() => done())));
  `);
}

/** Wide and narrow pictures of the page on show, for a look by eye. */
async function screenshots(window: AppWindow, name: string, ready: string): Promise<void> {
  await drawn(window, ready);
  await window.screenshot(`${name}-wide`);
  await window.setWindowRect({ width: 500, height: 900 });
  await drawn(window, `innerWidth <= 500 && innerHeight > 800 && (${ready})`);
  await window.screenshot(`${name}-narrow`);
  await window.setWindowRect({ width: 1100, height: 700 });
  await window.waitFor('innerWidth > 1000');
}

const text = (selector: string) => `document.querySelector(${JSON.stringify(selector)})?.innerText ?? ''`;

/** Opens an episode the way a user does, from its anime's episode list, and waits until it plays. */
async function watchFromEpisodeList(window: AppWindow, slug: string, episode: number): Promise<WatchPageModel> {
  const href = `/watch/${slug}-episode-${episode}`;
  await window.navigate(`app://localhost/anime/${slug}`);
  // The list comes with the anime's details, fetched through the host; a loaded machine can take a while.
  await window.waitFor(`document.querySelector('a.episode-cell[href="${href}"]')`, 30_000);
  await window.click('css selector', `a.episode-cell[href="${href}"]`);
  await window.waitFor(`location.pathname === "${href}"`);
  const page = new WatchPageModel(window);
  await page.waitForPlaying();
  return page;
}

/** The position a history row shows, as m:ss. */
const clock = (seconds: number) => `${Math.floor(seconds / 60)}:${String(Math.floor(seconds % 60)).padStart(2, '0')}`;

describe('history and favourites in the real window', () => {
  it('keeps the episodes watched with their progress across a restart, resumes one, and badges a favourite that gains an episode', async () => {
    if (!FAVORITE || !WATCHED || !GLANCED) throw new Error('the stand-in week lost its anime');
    await app?.close();
    // The episodes play the stand-in's video from its own pages, whose certificate the view is told to take.
    app = await AppWindow.launch({ acceptStandinCertificates: true });
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await app.reload();
    await app.waitForLoad();

    await app.navigate(`app://localhost/anime/${FAVORITE.slug}`);
    await app.waitFor('document.querySelector(".title-hero__title")');
    await app.click('xpath', "//button[normalize-space()='Tambah ke Favorit']");
    await app.waitFor('document.querySelector("button[aria-pressed=true]")?.textContent === "Favorit"');

    // A glance at one anime, then a while of another up to a pause.
    await watchFromEpisodeList(app, GLANCED.slug, 1);
    const episodeId = `${WATCHED.slug}-episode-3`;
    const player = await watchFromEpisodeList(app, WATCHED.slug, 3);
    // Past the opening ten seconds, where a saved place is worth coming back to: one skip ahead, then a little more.
    await app.pressKeys('l');
    await app.waitFor('document.querySelector("video.video-player").currentTime > 12', 20_000);
    await app.pressKeys('k');
    await app.waitFor('document.querySelector("video.video-player").paused');
    const paused = await player.video<number>('v.currentTime');
    await app.waitFor(
      `Math.abs(JSON.parse(localStorage.getItem("nontaru:library")).progress["${episodeId}"]?.position - ${paused}) < 0.01`,
    );

    app = await app.restart({ acceptStandinCertificates: true });
    await app.navigate('app://localhost/history');
    await app.waitFor(`${text('.history-row__clock')} === "${clock(paused)} / ${clock(VIDEO_SECONDS)}"`);
    expect(
      await app.execute<string[]>(
        'return [...document.querySelectorAll(".history-row__title")].map((title) => title.textContent)',
      ),
    ).toEqual([WATCHED.title, GLANCED.title]);
    await screenshots(app, 'history', 'document.querySelector(".history-row")');

    await app.click('xpath', `//a[@aria-label='Lanjut ${WATCHED.title} Episode 3']`);
    await app.waitFor(`location.pathname === "/watch/${episodeId}"`);
    // The saved place is taken on the metadata, before any frame plays.
    await app.waitFor(
      '(() => { const v = document.querySelector("video.video-player"); return v?.readyState >= 1 && v.currentTime > 0; })()',
      20_000,
    );
    const resumed = await new WatchPageModel(app).video<number>('v.currentTime');
    expect(resumed).toBeGreaterThanOrEqual(paused - 0.5);
    expect(resumed).toBeLessThan(paused + 5);

    await app.navigate('app://localhost/favorites');
    await app.waitFor('document.querySelector(".poster-grid .anime-card")');
    expect(
      await app.execute<number>('return document.querySelectorAll(".anime-card__tag, .release-badge").length'),
    ).toBe(0);

    // Released while the window was closed: the next start finds it.
    standins.releaseEpisode(FAVORITE.slug);
    app = await app.restart({ acceptStandinCertificates: true });
    await app.navigate('app://localhost/favorites');
    await app.waitFor(`${text('.anime-card__tag')} === "+1 baru"`);
    await app.waitFor(`${text('.side-nav .release-badge')} === "1"`);
    await screenshots(app, 'favorites', 'document.querySelector(".anime-card__tag")');

    await app.click('css selector', '.poster-grid .anime-card');
    await app.waitFor(
      `location.pathname === "/anime/${FAVORITE.slug}" && document.querySelector(".title-hero__title")`,
    );
    await app.navigate('app://localhost/favorites');
    await app.waitFor('document.querySelector(".poster-grid .anime-card")');
    await app.waitFor('!document.querySelector(".anime-card__tag, .release-badge")');

    await app.navigate('app://localhost/schedule');
    await screenshots(
      app,
      'schedule',
      'document.querySelector(".station__facts") && !document.querySelector(".station .skeleton")',
    );
    await app.navigate('app://localhost/genres/action?page=2');
    await screenshots(app, 'genre', 'document.querySelector(".paged-grid .anime-card")');
    // Three launches, two episodes played and eight pictures.
  }, 300_000);
});
