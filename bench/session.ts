// What a session costs over time: CPU while the home page sits idle with the release watcher armed,
// and the process tree's memory after a walk through the app's pages.
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import type { Standins } from '../e2e/standins';
import { WEEK } from '../e2e/standins/anime-week';
import { AppWindow, TEST_BINARY, homeEnvironment } from '../e2e/support/app-window';
import { testTls } from '../e2e/support/tls';
import { seedStorage } from './seed-storage';
import {
  activityBetween,
  processTree,
  readThreads,
  treeMemory,
  type ProcessMemory,
  type TreeActivity,
} from './process-tree';

const CARDS = '.paged-grid .anime-card';
const FAVORITE = WEEK.flatMap((day) => day.anime)[0];

/** A data directory pointing at the stand-ins, with one favourite so the release watcher polls. */
export async function seededHome(standins: Standins): Promise<string> {
  if (!FAVORITE) throw new Error('the stand-in week has no anime');
  const home = mkdtempSync(join(tmpdir(), 'snl-bench-session-'));
  const seeding = await AppWindow.launch({ home });
  await seedStorage(seeding, {
    ...standins.sourceOverrides,
    'nontaru:library': JSON.stringify({
      version: 1,
      history: [],
      favorites: [
        { animeId: FAVORITE.slug, title: FAVORITE.title, posterUrl: null, addedAt: Date.now(), seenEpisodeCount: 1 },
      ],
      watchedEpisodeIds: [],
      progress: {},
    }),
  });
  await seeding.close();
  return home;
}

export interface IdleFigures extends TreeActivity {
  seconds: number;
}

/**
 * Starts the app as a user would (no automation), waits for the home page's cards and for the
 * start's work to end, then reads the tree's CPU time over `seconds` of idling.
 */
export async function measureIdle(home: string, seconds = 60, settleMs = 5_000): Promise<IdleFigures> {
  const child = spawn(TEST_BINARY, [], {
    env: { ...process.env, ...homeEnvironment(home), SNL_TEST_CA_FILE: testTls().caFile, SNL_READY_PROBE: CARDS },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  try {
    await new Promise<void>((ready, fail) => {
      let output = '';
      child.stdout.on('data', (chunk: Buffer) => {
        output += chunk.toString();
        if (output.includes('ready')) ready();
      });
      child.once('exit', (code) => fail(new Error(`the app exited (${code}) before its cards showed`)));
    });
    // Posters, the ranking's details and the watcher's first poll finish meanwhile.
    await sleep(settleMs);
    const pid = child.pid ?? 0;
    const before = readThreads(pid);
    await sleep(seconds * 1000);
    return { seconds, ...activityBetween(before, readThreads(pid), seconds) };
  } finally {
    const exited = new Promise((done) => child.once('exit', done));
    child.kill('SIGTERM');
    await exited;
  }
}

export interface SessionMemory {
  firstHomeMiB: number;
  afterWalkMiB: number;
  pages: number;
  /** Per process of the tree (the app, its web and network processes), at both readings. */
  firstHome: ProcessMemory[];
  afterWalk: ProcessMemory[];
}

const total = (members: ProcessMemory[]) => members.reduce((sum, member) => sum + member.pssMiB, 0);

/** The app's process under the driver. */
function appPid(window: AppWindow): number {
  const app = processTree(window.driverPid).find((pid) => pid !== window.driverPid);
  if (!app) throw new Error('the app is not running');
  return app;
}

/**
 * Lets the page finish what it is doing (pictures, refetches, collection) before a reading; both
 * readings wait for the posters in view to be painted, so the first one holds the page as seen.
 */
async function settled(window: AppWindow): Promise<ProcessMemory[]> {
  await window.waitForPictures();
  await sleep(3_000);
  await window.waitForLoad();
  return treeMemory(appPid(window));
}

/**
 * Walks the real window through home, anime pages, back, a search and settings, and compares the
 * tree's PSS back on the home page with its PSS at the first home page.
 */
export async function measureSessionMemory(home: string, binary?: string): Promise<SessionMemory> {
  const window = await AppWindow.launch({ home, acceptStandinCertificates: true, ...(binary ? { binary } : {}) });
  try {
    let pages = 1;
    const showCards = async () => {
      await window.waitFor(`document.querySelector("${CARDS}") && location.pathname === "/"`);
    };
    await showCards();
    const firstHome = await settled(window);

    const openAnime = async (index: number) => {
      const count = await window.execute<number>(`return document.querySelectorAll("${CARDS}").length`);
      const card = ((index - 1) % count) + 1;
      await window.click('xpath', `(//*[contains(@class,"paged-grid")]//*[contains(@class,"anime-card")])[${card}]`);
      await window.waitFor('location.pathname.startsWith("/anime/") && document.querySelector(".title-hero__title")');
      pages += 1;
    };
    const back = async (ready: string) => {
      await window.execute('history.back()');
      await window.waitFor(ready);
      pages += 1;
    };
    // Through the shell's own entry point, as a link would.
    const open = async (path: string, ready: string) => {
      if (!(await window.execute<boolean>('return window.__snlOpenPath(arguments[0])', path)))
        throw new Error(`the shell refused ${path}`);
      await window.waitFor(ready);
      pages += 1;
    };
    for (let index = 1; pages < 26; index += 1) {
      await openAnime(index);
      await back(`location.pathname === "/" && document.querySelector("${CARDS}")`);
    }
    // A search from the home page, then back.
    await window.click('css selector', 'input[type="search"]');
    await window.pressKeys(...'ksatria'.split(''), '\uE007');
    await window.waitFor('location.search.includes("q=")');
    pages += 1;
    await back(`location.pathname === "/" && !location.search && document.querySelector("${CARDS}")`);
    await open('/settings', 'document.querySelector("h1")');
    await open('/schedule', 'document.querySelector(".station__facts")');
    await open('/', `document.querySelector("${CARDS}")`);
    const afterWalk = await settled(window);
    return { firstHomeMiB: total(firstHome), afterWalkMiB: total(afterWalk), pages, firstHome, afterWalk };
  } finally {
    await window.close();
  }
}
