import { readdirSync, readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { HomePage } from '../page-models/home';
import { StoredLibrary } from '../page-models/stored-library';
import { startStandins, type Standins } from '../standins';
import { AppWindow } from '../support/app-window';
import { ACCESSIBILITY_ON, accessibleTree, allNodes } from '../support/atspi';

let standins: Standins;
let app: AppWindow | undefined;
beforeAll(async () => {
  standins = await startStandins();
});
afterAll(async () => {
  await app?.close();
  await standins.close();
});

/** The app the driver started: its one child process. */
function appProcess(driver: number): number {
  const child = readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .find((entry) => {
      try {
        const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === driver;
      } catch {
        return false;
      }
    });
  if (!child) throw new Error(`the driver ${driver} runs no app`);
  return Number(child);
}

describe('the window read by a screen reader', () => {
  it('holds the navigation, the search field and the home page cards by name', async () => {
    app = await AppWindow.launch({ env: ACCESSIBILITY_ON });
    await new StoredLibrary(app).pointAt(standins);
    await app.reload();
    await app.waitForLoad();
    await new HomePage(app).waitForLists();
    const names = allNodes(await accessibleTree(appProcess(app.driverPid))).map(([role, name]) => `${role}: ${name}`);
    expect(names).toEqual(
      expect.arrayContaining([
        'landmark: Navigasi utama',
        ...['Anime', 'Komik', 'Jadwal rilis', 'Riwayat', 'Favorit', 'Pengaturan'].map((item) => `link: ${item}`),
        'entry: Cari judul anime',
        'push button: Cari',
        'landmark: Top 10 anime baru',
      ]),
    );
    // Cards are links named by what they show, the title first: a poster beside its title is not read twice.
    const cards = names.filter((name) => name.startsWith('link: ') && name.includes('One Piece'));
    expect(cards.length).toBeGreaterThan(0);
    expect(cards.filter((name) => name.split('One Piece').length > 2)).toEqual([]);
  }, 90_000);
});
