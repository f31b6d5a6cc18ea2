import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { startStandins, type Standins } from '../standins';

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
