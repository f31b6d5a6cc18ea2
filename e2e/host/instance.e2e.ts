import { execFileSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { startStandins, type Standins } from '../standins';
import { AppWindow } from '../support/app-window';
import { appProcesses, startAgain, webProcesses } from '../support/app-processes';
import { ACCESSIBILITY_ON, accessibleTree, allNodes, pressAccessibleButton } from '../support/atspi';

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
    expect(await app.execute('return window.__snlAcceleration')).toBe('never');

    // Returns by itself (a second window would keep it running until the timer ends it), quietly.
    expect(await startAgain(app.home)).toEqual({ code: 0, stderr: '' });

    expect(appProcesses(app.home)).toEqual([first]);
    expect(webProcesses(first)).toEqual([web]);
    expect(visibleWindows('Sinelaya')).toHaveLength(1);
  });
});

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
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await app.navigate('app://localhost/anime/ksatria-senja-sub-indo');
    await app.waitFor('document.querySelector(".title-hero__title")');
    await app.click('xpath', "//button[normalize-space()='Tambah ke Favorit']");
    await app.waitFor('JSON.parse(localStorage.getItem("nontaru:library") ?? "{}").favorites?.length === 1');
    const library = await app.execute<string>('return localStorage.getItem("nontaru:library")');
    const owner = theOnly(appProcesses(app.home));
    expect(await app.execute('return window.__snlAcceleration')).toBe('allowed');

    const back = (acceleration: string) => `location.pathname === "/anime/ksatria-senja-sub-indo" &&
      document.querySelector("button[aria-pressed=true]")?.textContent === "Favorit" &&
      localStorage.getItem("nontaru:library") === ${JSON.stringify(library)} &&
      window.__snlAcceleration === "${acceleration}"`;
    const first = theOnly(webProcesses(owner));
    process.kill(first, 'SIGKILL');
    const second = await nextWebProcess(owner, first);
    app = await app.reattach();
    await app.waitFor(back('allowed'));

    // Ending again right after the reload looks like a GPU fault: acceleration goes off.
    process.kill(second, 'SIGKILL');
    await nextWebProcess(owner, second);
    app = await app.reattach();
    await app.waitFor(back('never'));
    expect(appProcesses(app.home)).toEqual([owner]);
  }, 120_000);
});

describe('a web process that keeps ending', () => {
  it('leaves a native message in the window, whose "Muat ulang" brings the page back with the library', async () => {
    // With acceleration off from the start, the second quick end is the one the reloads give up on.
    app = await AppWindow.launchAttached({ env: { SINELAYA_SOFTWARE_RENDERING: '1', ...ACCESSIBILITY_ON } });
    const library = JSON.stringify({ version: 1, favorites: [], history: [] });
    await app.execute('localStorage.setItem("nontaru:library", arguments[0])', library);
    await app.navigate('app://localhost/settings');
    const owner = theOnly(appProcesses(app.home));

    const first = theOnly(webProcesses(owner));
    process.kill(first, 'SIGKILL');
    const second = await nextWebProcess(owner, first);
    app = await app.reattach();
    await app.waitFor('location.pathname === "/settings"');
    process.kill(second, 'SIGKILL');

    const names = async () => allNodes(await accessibleTree(owner)).map(([role, name]) => `${role}: ${name}`);
    await expect.poll(names, { timeout: 20_000 }).toEqual(
      expect.arrayContaining(['label: Sinelaya berhenti tiba-tiba.', 'push button: Muat ulang']),
    );
    await pressAccessibleButton(owner, 'Muat ulang');
    await nextWebProcess(owner, second);
    app = await app.reattach();
    await app.waitFor('location.pathname === "/settings" && document.querySelector("h1")');
    expect(await app.execute('return localStorage.getItem("nontaru:library")')).toBe(library);
    expect(await names()).not.toContain('push button: Muat ulang');
  }, 120_000);
});
