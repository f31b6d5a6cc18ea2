import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { HomePage } from '../page-models/home';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { EPISODE, WatchPage } from '../page-models/watch';
import { AppWindow } from '../support/app-window';
import { startStandins, type Standins } from '../standins';

// WebDriver's names for the keys that type no character.
const TAB = '\uE004';
const ENTER = '\uE007';
const ESCAPE = '\uE00C';
const SHIFT = '\uE008';
const ARROW_RIGHT = '\uE014';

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

const FOCUSED = 'document.activeElement';
const focusedLink = (prefix: string) =>
  `(${FOCUSED}?.getAttribute("href") ?? "").startsWith(${JSON.stringify(prefix)})`;
const HEADING_FOCUSED = `${FOCUSED}?.tagName === "H1"`;
const SEARCH_FOCUSED = `${FOCUSED}?.getAttribute("type") === "search"`;
const KEY_LIST = '[role="dialog"][aria-modal="true"]';
const keyListTitles = `[...document.querySelectorAll('${KEY_LIST} section')].map((section) => section.getAttribute("aria-label"))`;

/** Presses Tab (or Shift+Tab) until focus is on what `focused` describes, as a user would look for it. */
async function tabTo(window: AppWindow, focused: string, backwards = false, most = 120): Promise<void> {
  for (let press = 0; press < most; press += 1) {
    if (await window.execute<boolean>(`return Boolean(${focused})`)) return;
    await window.pressKeys(backwards ? [SHIFT, TAB] : TAB);
  }
  throw new Error(`${most} presses of Tab never reached ${focused}`);
}

/** Types into the focused field key by key, then sends it with Enter. */
async function typeAndSend(window: AppWindow, text: string): Promise<void> {
  await window.pressKeys(...text, ENTER);
}

/** "?" opens the key list of the page on show; its pictures, then Escape closes it with focus back where it was. */
async function keyListOf(window: AppWindow, name: string): Promise<string[]> {
  const shell = new Shell(window);
  await window.execute(`window.focusedBeforeKeyList = ${FOCUSED}`);
  await window.pressKeys('?');
  await window.waitFor(`document.querySelector('${KEY_LIST}')?.contains(${FOCUSED})`);
  const titles = await window.execute<string[]>(`return ${keyListTitles}`);
  await window.screenshot(`keys-${name}-wide`);
  await shell.narrow();
  await window.screenshot(`keys-${name}-narrow`);
  await shell.wide();
  await window.pressKeys(ESCAPE);
  await window.waitFor(`!document.querySelector('${KEY_LIST}') && ${FOCUSED} === window.focusedBeforeKeyList`);
  return titles;
}

describe('the window from the keyboard alone', () => {
  it('searches a title, opens it, plays an episode, reads a chapter and changes a setting without a pointer', async () => {
    app = await AppWindow.launch({ acceptStandinCertificates: true });
    const library = new StoredLibrary(app);
    await library.pointAt(standins);
    await app.reload();
    await app.waitForLoad();
    await new HomePage(app).waitForLists();
    const shell = new Shell(app);

    await app.pressKeys('/');
    await app.waitFor(SEARCH_FOCUSED);
    await typeAndSend(app, 'Frieren');
    await app.waitFor(`location.search === "?q=Frieren" && document.querySelector('main a[href^="/anime/"]')`);
    // A new search is the same page: the field keeps the focus.
    expect(await app.execute<boolean>(`return ${SEARCH_FOCUSED}`)).toBe(true);
    await tabTo(app, focusedLink('/anime/'));
    await app.screenshot('focus-ring-card');
    await app.pressKeys(ENTER);
    await app.waitFor(`location.pathname.startsWith("/anime/") && ${HEADING_FOCUSED}`, 30_000);

    await tabTo(app, focusedLink(`/watch/${EPISODE}`));
    await app.screenshot('focus-ring-episode');
    await app.pressKeys(ENTER);
    const watch = new WatchPage(app);
    await watch.waitForPlaying();
    await app.waitFor(HEADING_FOCUSED);
    expect(await keyListOf(app, 'player')).toEqual(['Pemutar video', 'Navigasi']);
    await app.pressKeys('k');
    await app.waitFor('document.querySelector("video.video-player").paused');

    await tabTo(app, focusedLink('/manga'), true);
    await app.screenshot('focus-ring-navigation');
    await app.pressKeys(ENTER);
    await app.waitFor(`location.pathname === "/manga" && ${HEADING_FOCUSED}`);
    await app.pressKeys('/');
    await app.waitFor(SEARCH_FOCUSED);
    await typeAndSend(app, 'Frieren');
    await app.waitFor(`location.search === "?q=Frieren" && document.querySelector('main a[href^="/manga/"]')`);
    await tabTo(app, focusedLink('/manga/'));
    await app.pressKeys(ENTER);
    await app.waitFor(`location.pathname.startsWith("/manga/") && ${HEADING_FOCUSED}`, 30_000);
    await tabTo(app, focusedLink('/read/'));
    await app.pressKeys(ENTER);
    await app.waitFor(`location.pathname.startsWith("/read/") && document.querySelector(".reader-page img")`, 30_000);
    await app.waitFor(HEADING_FOCUSED);
    expect(await keyListOf(app, 'reader')).toEqual(['Pembaca', 'Navigasi']);

    await tabTo(app, focusedLink('/settings'), true);
    await app.pressKeys(ENTER);
    await app.waitFor(`location.pathname === "/settings" && ${HEADING_FOCUSED}`);
    // The quality choice is one Tab stop, its chosen radio; arrows move the choice.
    await tabTo(app, `${FOCUSED}?.getAttribute("role") === "radio"`);
    await app.pressKeys(ARROW_RIGHT, ARROW_RIGHT);
    await app.waitFor(`${FOCUSED}?.textContent === "480p" && ${FOCUSED}.getAttribute("aria-checked") === "true"`);
    await app.screenshot('focus-ring-setting');
    expect((await library.read<{ preferredQuality?: number }>()).preferredQuality).toBe(480);
    expect(await keyListOf(app, 'settings')).toEqual(['Pilihan', 'Navigasi']);
    expect(await shell.path()).toBe('/settings');
  }, 300_000);
});
