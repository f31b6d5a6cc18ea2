import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { startStandins, type Standins } from '../standins';
import { WEEK } from '../standins/anime-week';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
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

/** Wide and narrow pictures of the page on show, for a look by eye. */
async function screenshots(window: AppWindow, name: string, ready: string): Promise<void> {
  await window.waitFor(ready);
  await window.screenshot(`${name}-wide`);
  await window.setWindowRect({ width: 500, height: 900 });
  await window.waitFor(`innerWidth <= 500 && (${ready})`);
  await window.screenshot(`${name}-narrow`);
  await window.setWindowRect({ width: 1100, height: 700 });
  await window.waitFor('innerWidth > 1000');
}

const text = (selector: string) => `document.querySelector(${JSON.stringify(selector)})?.innerText ?? ''`;

describe('history and favourites in the real window', () => {
  it('keeps history with its progress across a restart, and badges a favourite that gains an episode', async () => {
    if (!FAVORITE || !WATCHED) throw new Error('the stand-in week lost its anime');
    await app?.close();
    app = await AppWindow.launch();
    const episodeId = `${WATCHED.slug}-episode-3`;
    await app.execute(
      `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
       localStorage.setItem('nontaru:library', arguments[1]);`,
      standins.sourceOverrides,
      JSON.stringify({
        version: 1,
        history: [
          {
            animeId: WATCHED.slug,
            animeTitle: WATCHED.title,
            posterUrl: null,
            episodeId,
            episodeTitle: 'Episode 3',
            watchedAt: Date.now() - 7_200_000,
          },
        ],
        favorites: [
          {
            animeId: FAVORITE.slug,
            title: FAVORITE.title,
            posterUrl: null,
            addedAt: Date.now(),
            seenEpisodeCount: FAVORITE.episodes,
          },
        ],
        watchedEpisodeIds: [episodeId],
        progress: { [episodeId]: { position: 75.9, duration: 1440, updatedAt: Date.now() } },
      }),
    );
    app = await app.restart();

    await app.navigate('app://localhost/history');
    await app.waitFor(`${text('.history-row__clock')} === "1:15 / 24:00"`);
    await screenshots(app, 'history', 'document.querySelector(".history-row")');
    await app.click('xpath', `//a[@aria-label='Lanjut ${WATCHED.title} Episode 3']`);
    await app.waitFor(`location.pathname === "/watch/${episodeId}"`);

    await app.navigate('app://localhost/favorites');
    await app.waitFor('document.querySelector(".poster-grid .anime-card")');
    expect(
      await app.execute<number>('return document.querySelectorAll(".anime-card__tag, .release-badge").length'),
    ).toBe(0);

    // Released while the window was closed: the next start finds it.
    standins.releaseEpisode(FAVORITE.slug);
    app = await app.restart();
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
    await screenshots(app, 'schedule', 'document.querySelector(".station__facts")');
    await app.navigate('app://localhost/genres/action?page=2');
    await screenshots(app, 'genre', 'document.querySelector(".paged-grid .anime-card")');
    // Three launches and eight pictures.
  }, 240_000);
});
