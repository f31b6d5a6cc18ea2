import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeAll, afterAll, describe, expect, it } from 'vitest';
import { startStandins, type Standins } from '../standins';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow } from '../support/app-window';

const ANIME_ID = 'ksatria-senja-sub-indo';
const IS_ROOT = process.getuid?.() === 0;

let standins: Standins;
let app: AppWindow | undefined;
beforeAll(async () => {
  standins = await startStandins();
});
afterAll(() => standins.close());
afterEach(async () => {
  await app?.close().catch(() => undefined);
  app = undefined;
});

/** The processes below `root`, children before their parents' parents. */
function descendants(root: number): number[] {
  const parents = new Map<number, number>();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const below = (pid: number): number[] =>
    [...parents].filter(([, parent]) => parent === pid).flatMap(([child]) => [child, ...below(child)]);
  return below(root);
}

/** Opens the anime page on the stand-ins and adds the title to the favourites, as a user does. */
async function addFavorite(window: AppWindow): Promise<void> {
  await new StoredLibrary(window).pointAt(standins);
  await new Shell(window).open(`/anime/${ANIME_ID}`);
  await new AnimeDetailPage(window).addToFavourites();
}

describe('a change the page showed as done', () => {
  it('survives the whole process tree killed 100 ms later', async () => {
    app = await AppWindow.launch();
    await addFavorite(app);
    await new Promise((done) => setTimeout(done, 100));
    // The app and its web and network processes, all at once, as a power cut or the OOM killer does.
    for (const pid of descendants(app.driverPid)) process.kill(pid, 'SIGKILL');
    await app.close().catch(() => undefined);

    app = await AppWindow.launch({ home: app.home });
    const library = new StoredLibrary(app);
    await library.waitForFavouriteCount(1);
    expect(await library.favouriteIds()).toEqual([ANIME_ID]);
  }, 90_000);

  // Mounting a small file system needs root, as CI runs.
  it.skipIf(!IS_ROOT)(
    'raises the unsaved alert when the data folder is full',
    async () => {
      const home = mkdtempSync(join(tmpdir(), 'snl-full-'));
      const data = join(home, 'data');
      mkdirSync(data);
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=8m', 'tmpfs', data]);
      try {
        app = await AppWindow.launch({ home });
        await new Shell(app).mainNavigation().waitFor();
        // Whatever room is left goes to one file: every later write fails with "no space".
        try {
          execFileSync('dd', ['if=/dev/zero', `of=${join(data, 'filler')}`, 'bs=64k'], { stdio: 'ignore' });
        } catch {
          // dd ends with an error once the disk is full
        }
        await addFavorite(app);
        await new Shell(app).unsavedAlert().waitFor();
        await app.close();
        app = undefined;
      } finally {
        execFileSync('umount', ['-l', data]);
        rmSync(home, { recursive: true, force: true });
      }
    },
    90_000,
  );
});
