import { execFileSync } from 'node:child_process';
import { afterAll, describe, expect, it } from 'vitest';
import { AppWindow, x11Window } from '../support/app-window';

let app: AppWindow | undefined;
afterAll(() => app?.close());

// X11's side buttons of a mouse, pressed over the middle of the view.
const BACK = '8';
const FORWARD = '9';
function sideButton(button: string): void {
  const { id, width, height } = x11Window('Sinelaya');
  execFileSync('xdotool', ['mousemove', '--window', id, String(width / 2), String(height / 2), 'click', button]);
}

const at = (path: string) => `location.pathname === ${JSON.stringify(path)}`;

describe('stepping through the history in the real window', () => {
  it('goes back and forward with the mouse side buttons and Alt+arrows, the page seeing no click', async () => {
    app = await AppWindow.launch();
    await app.waitForLoad();
    await app.execute('window.__clicks = 0; addEventListener("mouseup", () => (window.__clicks += 1), true)');
    await app.execute('window.__snlOpenPath("/manga")');
    await app.waitFor(at('/manga'));

    sideButton(BACK);
    await app.waitFor(at('/'));
    sideButton(FORWARD);
    await app.waitFor(at('/manga'));
    expect(await app.execute<number>('return window.__clicks')).toBe(0);

    await app.pressKeys(['\uE00A', '\uE012']);
    await app.waitFor(at('/'));
    await app.pressKeys(['\uE00A', '\uE014']);
    await app.waitFor(at('/manga'));
  });
});
