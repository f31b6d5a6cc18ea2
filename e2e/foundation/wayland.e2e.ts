import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startStandins, type Standins } from '../standins';
import { clickReleaseBubble, resumeBubbles } from '../library/release-bubble';
import { Shell } from '../page-models/shell';
import { WatchPage } from '../page-models/watch';
import { AppWindow } from '../support/app-window';
import { appProcesses, startAgain, webProcesses } from '../support/app-processes';
import { decodePng, distinctColours, litShare } from '../support/png';
import { startWeston, type Weston } from '../support/weston';

// The same app on a Wayland compositor instead of the X server: a headless Weston of this file's own.

let weston: Weston;
let standins: Standins;
let app: AppWindow | undefined;

const GROUND: [number, number, number] = [13, 17, 23];

function launchOptions(extra: Record<string, string> = {}) {
  return { env: { ...weston.env, SNL_TEST_SINGLE_INSTANCE: '1', ...extra }, acceptStandinCertificates: true };
}

/** The box of the output's pixels in the page's own ground colour: where the window's page is. */
function groundBox(png: Buffer): { left: number; top: number; right: number; bottom: number } {
  const { width, height, rgb } = decodePng(png);
  const box = { left: width, top: height, right: -1, bottom: -1 };
  for (let y = 0; y < height; y += 1)
    for (let x = 0; x < width; x += 1)
      if (rgb(x, y).every((value, index) => value === GROUND[index])) {
        box.left = Math.min(box.left, x);
        box.top = Math.min(box.top, y);
        box.right = Math.max(box.right, x);
        box.bottom = Math.max(box.bottom, y);
      }
  return box;
}

// What a headless compositor without input devices makes GDK say at start; a desktop has a seat.
const NO_SEAT =
  /^\(sinelaya-test:\d+\): Gdk-CRITICAL \*\*: [\d:.]+: gdk_seat_get_\w+: assertion 'GDK_IS_SEAT \(seat\)' failed$/;

/** What the program printed, less blank lines and the warnings about the missing seat. */
function besidesSeatWarnings(stderr: string): string[] {
  return stderr.split('\n').filter((line) => line.trim() !== '' && !NO_SEAT.test(line));
}

beforeAll(async () => {
  weston = await startWeston();
  standins = await startStandins({ filedonName: 'filedon.co' });
  app = await AppWindow.launch(launchOptions());
  await new WatchPage(app).prepare(standins);
}, 60_000);

afterAll(async () => {
  resumeBubbles();
  await app?.close();
  await standins?.close();
  await weston?.stop();
});

describe('the app on Wayland', () => {
  it('shows its window on the compositor, with the home page drawn under a dark title bar', async () => {
    if (!app) throw new Error('no window');
    await new Shell(app).mainNavigation().waitFor();
    await app.waitForPictures();
    const view = await app.screenshot('wayland-home-view');
    expect(distinctColours(view)).toBeGreaterThan(16);

    // What the compositor itself shows: the page at the window's size, under GTK's own title bar, dark.
    const output = await weston.screenshot('wayland-home');
    const shown = decodePng(output);
    expect([shown.width, shown.height]).toEqual([1600, 1000]);
    const page = groundBox(output);
    expect(page.bottom - page.top + 1).toBe(700);
    // Beside the title's letters, which are lighter.
    for (let y = page.top - 30; y < page.top - 4; y += 1)
      expect(Math.max(...shown.rgb(page.left + 20, y))).toBeLessThan(80);
  }, 60_000);

  it('holds one instance: a second start hands over and ends, quietly but for the seat warnings', async () => {
    if (!app) throw new Error('no window');
    const [first, ...others] = appProcesses(app.home);
    expect(others).toEqual([]);
    const web = webProcesses(first ?? 0);
    expect(web).toHaveLength(1);

    const second = await startAgain(app.home, weston.env);
    expect(second.code).toBe(0);
    expect(besidesSeatWarnings(second.stderr)).toEqual([]);
    expect(appProcesses(app.home)).toEqual([first]);
    expect(webProcesses(first ?? 0)).toEqual(web);
  });

  it('plays a video, and enters and leaves full screen on the whole output', async () => {
    if (!app) throw new Error('no window');
    const page = new WatchPage(app);
    await page.open();
    await page.waitForPlaying();
    // Compositing stays on throughout: turned off as full screen ends, it can take the web process down here.
    expect(await new Shell(app).acceleration()).toBe('allowed');
    await app.pressKeys('f');
    await page.waitForFullScreen('video');
    await app.waitFor('innerWidth === 1600 && innerHeight === 1000');
    // Full screen composites: a frame is presented through compositing (a callback that never comes without it).
    expect(await page.framePresented()).toBe(true);
    // The compositor's first frame at the new size may still hold the old one's painting; the picture then fills it.
    await expect
      .poll(async () => litShare(await weston.screenshot('wayland-full-screen')), { timeout: 5_000 })
      .toBeGreaterThan(0.5);
    await app.pressKeys('\uE00C');
    await page.waitForFullScreen(null);
    await app.waitFor('innerWidth === 1100 && innerHeight === 700');
    await page.waitForPlaying();
    await weston.screenshot('wayland-watch');
  }, 90_000);

  it('opens the title a release notification announces when the user clicks it', async () => {
    if (!app) throw new Error('no window');
    // The daemon is the session bus's, drawing on the X server: the bubble is no part of the app's display.
    app = await clickReleaseBubble(app, standins, (running) => running.restart(launchOptions()));
    await app.waitForPictures();
    await weston.screenshot('wayland-notification-clicked');
  }, 120_000);
});
