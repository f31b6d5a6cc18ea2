import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  chmodSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { startStandins, type Standins } from '../standins';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { SettingsPage } from '../page-models/settings';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow, TEST_BINARY } from '../support/app-window';
import { appProcesses, startAgain, webProcesses } from '../support/app-processes';
import { ACCESSIBILITY_ON, accessibleTree, allNodes, pressAccessibleButton } from '../support/atspi';

const EXTENSION = join(TEST_BINARY, '..', 'host', 'web-extension', 'body-extension.so');

let app: AppWindow | undefined;
let standins: Standins | undefined;
afterEach(async () => {
  await app?.close();
  app = undefined;
  await standins?.close();
  standins = undefined;
});

function theOnly(pids: number[]): number {
  expect(pids).toHaveLength(1);
  return pids[0] ?? 0;
}

function visibleWindows(title: string): string[] {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], { encoding: 'utf8' })
      .trim()
      .split('\n')
      .filter(Boolean);
  } catch {
    return [];
  }
}

describe('one instance of the application', () => {
  it('brings the running window forward when started again, with no second window or web process', async () => {
    app = await AppWindow.launch({ env: { SINELAYA_SOFTWARE_RENDERING: '1', SNL_TEST_SINGLE_INSTANCE: '1' } });
    const first = theOnly(appProcesses(app.home));
    const web = theOnly(webProcesses(first));
    // The documented setting starts the window with acceleration off from its first page.
    expect(await new Shell(app).acceleration()).toBe('never');

    // Returns by itself (a second window would keep it running until the timer ends it), quietly.
    expect(await startAgain(app.home)).toEqual({ code: 0, stderr: '' });

    expect(appProcesses(app.home)).toEqual([first]);
    expect(webProcesses(first)).toEqual([web]);
    expect(visibleWindows('Sinelaya')).toHaveLength(1);
  });
});

const ANIME_ID = 'ksatria-senja-sub-indo';

/** Resolves with the app's web process once it is another than `gone` (the host starts a new one to reload). */
async function nextWebProcess(owner: number, gone: number): Promise<number> {
  const deadline = Date.now() + 30_000;
  for (;;) {
    const found = webProcesses(owner).filter((pid) => pid !== gone);
    if (found.length === 1 && !webProcesses(owner).includes(gone)) return found[0] ?? 0;
    if (Date.now() > deadline) throw new Error(`no web process took over from ${gone}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

describe('a web process that ends unexpectedly', () => {
  it('comes back on the same page with the library, and without acceleration after a second quick end', async () => {
    standins = await startStandins();
    // Started by the test, so a new driver session can reach the same program after its web process ends.
    // The fallback is for a window that composites, so it composites here even on a machine without a GPU.
    app = await AppWindow.launchAttached({ env: { WEBKIT_DISABLE_COMPOSITING_MODE: '0' } });
    await new StoredLibrary(app).pointAt(standins);
    const anime = new AnimeDetailPage(app);
    await anime.open(ANIME_ID);
    await anime.addToFavourites();
    await new StoredLibrary(app).waitForFavouriteCount(1);
    const library = await new StoredLibrary(app).raw();
    const owner = theOnly(appProcesses(app.home));
    expect(await new Shell(app).acceleration()).toBe('allowed');

    /** The window came back on the same page, favourite and library, drawing as `acceleration` says. */
    const cameBack = async (window: AppWindow, acceleration: string) => {
      await new Shell(window).waitForPath(`/anime/${ANIME_ID}`);
      await new AnimeDetailPage(window).waitForFavourite();
      await new StoredLibrary(window).waitForRaw(library ?? '');
      await new Shell(window).waitForAcceleration(acceleration);
    };
    const first = theOnly(webProcesses(owner));
    process.kill(first, 'SIGKILL');
    const second = await nextWebProcess(owner, first);
    app = await app.reattach();
    await cameBack(app, 'allowed');

    // Ending again right after the reload looks like a GPU fault: acceleration goes off.
    process.kill(second, 'SIGKILL');
    await nextWebProcess(owner, second);
    app = await app.reattach();
    await cameBack(app, 'never');
    expect(appProcesses(app.home)).toEqual([owner]);
  }, 120_000);
});

describe('a web process that keeps ending', () => {
  it('leaves a native message in the window, whose "Muat ulang" brings the page back with the library', async () => {
    // With acceleration off from the start, the second quick end is the one the reloads give up on.
    app = await AppWindow.launchAttached({ env: { SINELAYA_SOFTWARE_RENDERING: '1', ...ACCESSIBILITY_ON } });
    const record = { version: 1, favorites: [], history: [] };
    const library = JSON.stringify(record);
    await new StoredLibrary(app).store(record);
    await new Shell(app).open('/settings');
    const owner = theOnly(appProcesses(app.home));

    const first = theOnly(webProcesses(owner));
    process.kill(first, 'SIGKILL');
    const second = await nextWebProcess(owner, first);
    app = await app.reattach();
    await new Shell(app).waitForPath('/settings');
    process.kill(second, 'SIGKILL');

    const names = async () => allNodes(await accessibleTree(owner)).map(([role, name]) => `${role}: ${name}`);
    await expect.poll(names, { timeout: 20_000 }).toEqual(
      expect.arrayContaining(['label: Sinelaya berhenti tiba-tiba.', 'push button: Muat ulang']),
    );
    await pressAccessibleButton(owner, 'Muat ulang');
    await nextWebProcess(owner, second);
    app = await app.reattach();
    await new Shell(app).waitForPath('/settings');
    await new SettingsPage(app).waitForHeading();
    expect(await new StoredLibrary(app).raw()).toBe(library);
    expect(await names()).not.toContain('push button: Muat ulang');
  }, 120_000);
});

/** The files the process has mapped. */
function mappedFiles(pid: number): string[] {
  return readFileSync(`/proc/${pid}/maps`, 'utf8')
    .split('\n')
    .map((line) => line.split(/\s+/).slice(5).join(' '))
    .filter(Boolean);
}

/** Resolves with the placed extension once the web process `pid` has mapped it. */
async function mappedExtension(pid: number): Promise<string> {
  const deadline = Date.now() + 20_000;
  for (;;) {
    const found = mappedFiles(pid).find((file) => file.endsWith('/body-extension.so'));
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`web process ${pid} never loaded the extension`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

/**
 * A library WebKit would keep loaded (it has the extension's entry point) that leaves `marker` behind
 * as soon as it is loaded anywhere.
 */
function plantedLibrary(folder: string, marker: string): string {
  const source = join(folder, 'planted.c');
  writeFileSync(
    source,
    `#include <stdio.h>
    __attribute__((constructor)) static void planted(void) { FILE* f = fopen("${marker}", "w"); if (f) fclose(f); }
    void webkit_web_extension_initialize(void* extension) { (void)extension; }`,
  );
  const library = join(folder, 'planted.so');
  execFileSync('cc', ['-shared', '-fPIC', '-o', library, source]);
  return library;
}

describe("the web-process extension's folder", () => {
  it('never lets the web process load a library planted in a wide-open folder or swapped in after start', async () => {
    const scratch = mkdtempSync(join(tmpdir(), 'snl-planted-'));
    const marker = join(scratch, 'planted-ran');
    const planted = plantedLibrary(scratch, marker);
    // Someone made the folder the extension's checksum names, open to all, before the program ran.
    const runtime = join(scratch, 'runtime');
    const digest = createHash('sha256').update(readFileSync(EXTENSION)).digest('hex').slice(0, 16);
    const usual = join(runtime, 'com.veltra.nontaru-desktop', `web-extension-${digest}`);
    mkdirSync(usual, { recursive: true });
    chmodSync(usual, 0o777);
    copyFileSync(planted, join(usual, 'evil.so'));

    app = await AppWindow.launchAttached({ env: { XDG_RUNTIME_DIR: runtime } });
    const owner = theOnly(appProcesses(app.home));
    const first = theOnly(webProcesses(owner));
    const placed = await mappedExtension(first);
    expect(mappedFiles(first).filter((file) => file.startsWith(usual + '/'))).toEqual([]);
    expect(existsSync(marker)).toBe(false);
    // A fresh private folder of its own took the extension instead.
    expect(placed.startsWith(`${usual}-`)).toBe(true);
    expect(readdirSync(join(placed, '..'))).toEqual(['body-extension.so']);

    // Swapped after start: the web process a crash reload starts gets the program's own bytes again.
    copyFileSync(planted, placed);
    process.kill(first, 'SIGKILL');
    const second = await nextWebProcess(owner, first);
    expect(await mappedExtension(second)).toBe(placed);
    expect(readFileSync(placed).equals(readFileSync(EXTENSION))).toBe(true);
    app = await app.reattach();
    await app.waitFor('document.querySelector(".shell-main")');
    expect(existsSync(marker)).toBe(false);
  }, 120_000);
});
