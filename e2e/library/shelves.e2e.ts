import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { FavouritesPage } from '../page-models/favourites';
import { StoredLibrary } from '../page-models/stored-library';
import { UpdatesPage } from '../page-models/updates';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';
import { html, startStandins, type Standins } from '../standins';
import { REZERO_ID, rezeroWithNewEpisodes } from './rezero';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
});

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

const env = () => ({ SNL_TEST_CA_FILE: testTls().caFile });

// Re:Zero's saved page lists four episodes; the stand-in lists two more, so the watcher finds them.
const favourite = (animeId: string, title: string, addedAt: number, seenEpisodeCount: number | null = null) => ({
  animeId,
  title,
  posterUrl: null,
  addedAt,
  seenEpisodeCount,
  notifiedEpisodeCount: null,
});
const library = {
  version: 1,
  favorites: [
    favourite(REZERO_ID, 'Re:Zero Season 3', 3, 4),
    favourite('bocchi-sub-indo', 'Bocchi the Rock', 2),
    favourite('frieren-sub-indo', 'Sousou no Frieren', 1),
  ],
};

/** Lets the chips' change of state finish, so the picture shows where it settled. */
const SETTLED = '!document.getAnimations().some((animation) => animation.playState === "running")';

const SIZES = [
  ['wide', 1100, 700],
  ['narrow', 500, 900],
] as const;

describe('shelves and the updates feed in the real window', () => {
  it('makes two shelves, moves titles onto them, and finds them there after a restart', async () => {
    standins.serve('otakudesu', `/anime/${REZERO_ID}/`, html(rezeroWithNewEpisodes(standins, [18, 17])));
    app = await AppWindow.launch({ env: env() });
    await new StoredLibrary(app).pointAt(standins, library);
    app = await app.restart({ env: env() });

    let favourites = new FavouritesPage(app);
    await favourites.open();
    await favourites.makeShelves('Nanti ditonton', 'Selesai');
    await favourites.moveToShelves('Sousou no Frieren', ['Nanti ditonton']);
    await favourites.moveToShelves('Bocchi the Rock', ['Nanti ditonton', 'Selesai']);

    app = await app.restart({ env: env() });
    favourites = new FavouritesPage(app);
    await favourites.open();
    expect(await favourites.titles()).toHaveLength(3);
    await favourites.shelfTab('Nanti ditonton').click();
    await app.waitFor('document.querySelectorAll(".poster-grid .anime-card").length === 2');
    expect(await favourites.titles()).toEqual(['Bocchi the Rock', 'Sousou no Frieren']);
    await favourites.shelfTab('Selesai').click();
    await app.waitFor('document.querySelectorAll(".poster-grid .anime-card").length === 1');
    expect(await favourites.titles()).toEqual(['Bocchi the Rock']);

    await favourites.shelfTab('Nanti ditonton').click();
    for (const [size, width, height] of SIZES) {
      await app.setWindowRect({ width, height });
      await app.waitFor(`innerWidth <= ${width} && ${SETTLED}`);
      await app.screenshot(`favourites-shelves-${size}`);
    }
  });

  it('lists what the watcher found, opens the watch page from it, and clears an entry', async () => {
    if (!app) throw new Error('the window of the first test is gone');
    const window = app;
    const updates = new UpdatesPage(window);
    await updates.open();
    await window.waitFor('document.querySelectorAll(".updates-row").length === 2');
    expect(await updates.lines()).toEqual(['Episode 18 · baru saja', 'Episode 17 · baru saja']);
    for (const [size, width, height] of SIZES) {
      await window.setWindowRect({ width, height });
      await window.waitFor(`innerWidth <= ${width} && ${SETTLED}`);
      await window.screenshot(`updates-feed-${size}`);
    }

    await updates.openEntry(0);
    await window.waitFor('location.pathname === "/watch/rzero-s3-episode-18-sub-indo"');

    await updates.open();
    await updates.markSeen('Re:Zero Season 3 Episode 18');
    await window.waitFor('document.querySelectorAll(".updates-row").length === 1');
    expect(await updates.lines()).toEqual(['Episode 17 · baru saja']);
  });
});
