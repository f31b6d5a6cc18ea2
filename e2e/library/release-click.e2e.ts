import { execFileSync } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';
import { html, startStandins, type Standins } from '../standins';
import { REZERO_ID as ANIME_ID, rezeroWithNewEpisodes } from './rezero';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
});

afterAll(async () => {
  dunstctl('set-paused', 'false');
  await app?.close();
  await standins?.close();
});

const dunstctl = (...args: string[]): string => execFileSync('dunstctl', args, { encoding: 'utf8', stdio: 'pipe' });

describe('a release notification', () => {
  it('brings up the page of the title it announces when the user clicks it', async () => {
    const env = { SNL_TEST_CA_FILE: testTls().caFile };
    app = await AppWindow.launch({ env });
    const favorite = { animeId: ANIME_ID, title: 'Re:Zero Season 3', addedAt: 1, seenEpisodeCount: 4 };
    await new StoredLibrary(app).pointAt(standins, { version: 1, favorites: [favorite] });
    standins.serve('otakudesu', `/anime/${ANIME_ID}/`, html(rezeroWithNewEpisodes(standins, [17])));
    // Held back until the click is due, so the bubble cannot time out on a slow machine first.
    dunstctl('close-all');
    dunstctl('set-paused', 'true');
    app = await app.restart({ env });
    await new StoredLibrary(app).waitForFirstFavourite({ notifiedEpisodeCount: 5 });
    await expect.poll(() => Number(dunstctl('count', 'waiting')), { timeout: 10_000 }).toBe(1);
    dunstctl('set-paused', 'false');
    await expect.poll(() => Number(dunstctl('count', 'displayed')), { timeout: 10_000 }).toBe(1);
    const shell = new Shell(app);
    expect(await shell.path()).toBe('/');

    // What a click on the bubble does: the daemon invokes the notification's default action.
    dunstctl('action', '0');
    await shell.waitForPath(`/anime/${ANIME_ID}`);
    await new AnimeDetailPage(app).waitForTitle('Re:Zero');
    await app.screenshot('release-notification-clicked');
  }, 120_000);
});
