import { execFileSync, spawnSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { Shell } from '../page-models/shell';
import { AppWindow, TEST_BINARY, x11Window } from '../support/app-window';
import { distinctColours } from '../support/png';

describe('the app window', () => {
  let app: AppWindow | undefined;
  afterEach(async () => {
    await app?.close();
    app = undefined;
  });

  it('opens centred at 1100 × 700 with the embedded document, and refuses to shrink below 400 × 500', async () => {
    app = await AppWindow.launch();
    expect(await app.execute<string>('return document.title')).toBe('Sinelaya');
    expect(await app.execute<string>('return document.documentElement.lang')).toBe('id');
    expect(await app.execute<number>('return document.getElementById("root").childElementCount')).toBeGreaterThan(0);

    const window = x11Window('Sinelaya');
    expect([window.width, window.height]).toEqual([1100, 700]);
    // The virtual screen is 1600 × 1000.
    expect([window.x, window.y]).toEqual([250, 150]);

    const hints = execFileSync('xprop', ['-id', window.id, 'WM_NORMAL_HINTS'], { encoding: 'utf8' });
    expect(hints).toContain('program specified minimum size: 400 by 500');
    // Without a window manager the X server applies the request and GTK then puts its minimum back.
    execFileSync('xdotool', ['windowsize', window.id, '300', '300']);
    await expect
      .poll(() => {
        const shrunk = x11Window('Sinelaya');
        return [shrunk.width, shrunk.height];
      })
      .toEqual([400, 500]);

    // A drawn page has text and shapes; a blank view is one colour.
    await new Shell(app).mainNavigation().waitFor();
    await app.waitFor('document.fonts.status === "loaded"');
    const shot = await app.screenshot('foundation-window');
    expect(distinctColours(shot)).toBeGreaterThan(16);
  });

  it('serves the document for any in-app address, so a reload on /manga brings the interface back', async () => {
    app = await AppWindow.launch();
    await app.execute('history.pushState(null, "", "/manga")');
    await app.reload();
    await app.waitForLoad();
    expect(await app.url()).toBe('app://localhost/manga');
    expect(await app.execute<number>('return document.getElementById("root").childElementCount')).toBeGreaterThan(0);
  });

  it('keeps local storage across launches', async () => {
    app = await AppWindow.launch();
    const value = `probe-${Date.now()}`;
    await app.execute('localStorage.setItem("snl-e2e-probe", arguments[0])', value);
    app = await app.restart();
    expect(await app.execute<string>('return localStorage.getItem("snl-e2e-probe")')).toBe(value);
  });

  it('stops at once with a message naming the failure when it cannot start', () => {
    const run = spawnSync(TEST_BINARY, [], {
      env: { ...process.env, DISPLAY: '', WAYLAND_DISPLAY: '' },
      encoding: 'utf8',
    });
    expect(run.status).not.toBe(0);
    expect(run.stderr).toContain('Sinelaya: cannot open the display');
  });
});
