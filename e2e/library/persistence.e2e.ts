import { execFileSync } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow } from '../support/app-window';
import { libraryWith } from '../support/library';
import { testTls } from '../support/tls';
import { html, startStandins, type Standins } from '../standins';
import { REZERO_ID as ANIME_ID, rezeroWithNewEpisodes } from './rezero';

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

/** Bodies of the notifications the desktop's daemon has shown; none while it is not running yet. */
function notificationBodies(): string[] {
  try {
    // A notification still on screen is not in the history until it is closed.
    execFileSync('dunstctl', ['close-all'], { stdio: 'pipe' });
    const history = JSON.parse(execFileSync('dunstctl', ['history'], { encoding: 'utf8', stdio: 'pipe' })) as {
      data: { body: { data: string } }[][];
    };
    return (history.data[0] ?? []).map((notification) => notification.body.data);
  } catch {
    return [];
  }
}

describe('the library in the real window', () => {
  it('keeps what the store committed across restarts, and the watcher announces from the loaded counts', async () => {
    app = await AppWindow.launch({ env: env() });
    const favorite = { animeId: ANIME_ID, title: 'Re:Zero Season 3', addedAt: 1, seenEpisodeCount: null };
    await new StoredLibrary(app).pointAt(standins, { version: 1, favorites: [favorite] });

    // The stored record and the moved source are read at start: the watcher gives the favourite
    // its first count (the page lists 4 episodes) and the store writes the whole record.
    app = await app.restart({ env: env() });
    await new StoredLibrary(app).waitForFirstFavourite({ seenEpisodeCount: 4 });

    standins.serve('otakudesu', `/anime/${ANIME_ID}/`, html(rezeroWithNewEpisodes(standins, [18, 17])));
    app = await app.restart({ env: env() });
    // Announced from the loaded seen count: 4 + 2 new = 6, stored before the notification is sent.
    const library = new StoredLibrary(app);
    await library.waitForFirstFavourite({ notifiedEpisodeCount: 6 });
    expect(await library.read()).toEqual(
      libraryWith({ favorites: [{ ...favorite, posterUrl: null, seenEpisodeCount: 4, notifiedEpisodeCount: 6 }] }),
    );
    await expect.poll(notificationBodies, { timeout: 10_000 }).toContain('2 episode baru sudah rilis');
  });
});
