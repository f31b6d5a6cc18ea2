import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';
import { startStandins, type Standins } from '../standins';

// The test build answers the open dialog with this path, granted as a real pick is.
const backupFile = join(mkdtempSync(join(tmpdir(), 'snl-flood-')), 'sinelaya-backup.json');

// A frame later than this is the window freezing, not a loaded machine drawing a little late.
const LONGEST_FRAME_GAP_MS = 150;
// The watcher's gate: three in flight, sixty back to back, then one per 0.9 s.
const IN_FLIGHT = 3;
const BURST = 60;

const favorite = (index: number) => ({
  animeId: `judul-${index}-sub-indo`,
  title: `Judul ${index}`,
  posterUrl: null,
  addedAt: index,
  seenEpisodeCount: 3,
  notifiedEpisodeCount: null,
});
const backupWith = (favorites: number) =>
  JSON.stringify({ version: 1, favorites: Array.from({ length: favorites }, (_, index) => favorite(index)) });

let standins: Standins;
let app: AppWindow | undefined;

function opened(): AppWindow {
  if (!app) throw new Error('the window is not open');
  return app;
}

beforeAll(async () => {
  standins = await startStandins();
  app = await AppWindow.launch({ env: { SNL_TEST_DIALOG_ANSWER: backupFile, SNL_TEST_CA_FILE: testTls().caFile } });
  await app.execute(
    `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
     localStorage.setItem('nontaru:library', '{"version":1}');`,
    standins.sourceOverrides,
  );
  await app.navigate('app://localhost/settings');
  await app.waitFor('document.querySelector("#backup-heading") !== null');
}, 60_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

/** Starts counting the page's animation frames; the gaps between them show a frozen window. */
const recordFrames = () =>
  opened().execute(`
    const frames = (window.__frames = { gaps: [], running: true });
    let last = null;
    const step = (time) => {
      if (last !== null) frames.gaps.push(time - last);
      last = time;
      if (frames.running) requestAnimationFrame(step);
    };
    requestAnimationFrame(step);`);

/** Keeps counting for `ms` more, then gives the frames drawn and the longest gap between two. */
const framesAfter = (ms: number) =>
  opened().executeAsync<{ count: number; longest: number }>(
    `const done = arguments[arguments.length - 1];
     setTimeout(() => {
       window.__frames.running = false;
       done({ count: window.__frames.gaps.length, longest: Math.max(...window.__frames.gaps) });
     }, ${ms});`,
  );

const backupMessage = (role: 'status' | 'alert') =>
  `document.querySelector('#backup-heading').parentElement.querySelector('[role=${role}]')?.textContent ?? ''`;

const detailRequests = () => standins.sites.otakudesu.log.filter((line) => line.startsWith('GET /anime/')).length;

describe('importing a backup from a huge library', () => {
  it('refuses 30,000 favourites in a sentence while the window keeps drawing, and fetches nothing', async () => {
    writeFileSync(backupFile, backupWith(30_000));
    await recordFrames();
    await opened().click('xpath', "//button[normalize-space()='Impor backup']");
    await opened().waitFor(`(${backupMessage('alert')}).startsWith('Backup ini terlalu besar untuk diimpor.')`);
    const frames = await framesAfter(1000);
    expect(frames.count).toBeGreaterThan(10);
    expect(frames.longest).toBeLessThanOrEqual(LONGEST_FRAME_GAP_MS);
    expect(await opened().execute('return localStorage.getItem("nontaru:library")')).toBe('{"version":1}');
    expect(detailRequests()).toBe(0);
  }, 60_000);

  it('imports the most a backup may hold while the window keeps drawing; the watcher sends no burst', async () => {
    writeFileSync(backupFile, backupWith(2_000));
    await recordFrames();
    const importedAt = Date.now();
    await opened().click('xpath', "//button[normalize-space()='Impor backup']");
    await opened().waitFor(`(${backupMessage('status')}) === 'Backup digabung: 0 riwayat dan 2000 favorit dari file.'`);
    const frames = await framesAfter(3000);
    expect(frames.count).toBeGreaterThan(30);
    expect(frames.longest).toBeLessThanOrEqual(LONGEST_FRAME_GAP_MS);
    const site = standins.sites.otakudesu;
    expect(site.mostInFlight).toBeLessThanOrEqual(IN_FLIGHT);
    // The burst and then one start per 0.9 s at most, of all 2,000 favourites.
    const seconds = (Date.now() - importedAt) / 1000;
    expect(detailRequests()).toBeGreaterThan(IN_FLIGHT);
    expect(detailRequests()).toBeLessThanOrEqual(BURST + Math.ceil(seconds / 0.9));
  }, 60_000);
});
