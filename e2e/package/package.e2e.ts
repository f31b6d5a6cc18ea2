import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, describe, expect, it } from 'vitest';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const packageDir = join(root, 'build', 'package');

function builtPackage(): string {
  const debs = readdirSync(packageDir).filter((name) => /^sinelaya_.*\.deb$/.test(name));
  if (debs.length !== 1) throw new Error(`expected one package in ${packageDir}, found ${debs.join(', ') || 'none'}`);
  return join(packageDir, debs[0] ?? '');
}

function filesUnder(folder: string): string[] {
  return readdirSync(folder, { recursive: true, encoding: 'utf8' })
    .map((name) => join(folder, name))
    .filter((path) => statSync(path).isFile());
}

describe('the Debian package', () => {
  const extracted = mkdtempSync(join(tmpdir(), 'snl-deb-'));
  const home = mkdtempSync(join(tmpdir(), 'snl-deb-home-'));
  const runtime = join(home, 'runtime');
  afterAll(() => {
    rmSync(extracted, { recursive: true, force: true });
    rmSync(home, { recursive: true, force: true });
  });

  it('unpacks into a root that carries none of the test build settings', () => {
    execFileSync('dpkg-deb', ['-x', builtPackage(), extracted]);
    const files = filesUnder(extracted).map((path) => path.slice(extracted.length));
    expect(files).toEqual(
      expect.arrayContaining([
        '/usr/bin/sinelaya',
        '/usr/share/applications/com.veltra.nontaru-desktop.desktop',
        '/usr/share/metainfo/com.veltra.nontaru-desktop.metainfo.xml',
        '/usr/share/icons/hicolor/scalable/apps/com.veltra.nontaru-desktop.svg',
        '/usr/share/icons/hicolor/256x256/apps/com.veltra.nontaru-desktop.png',
      ]),
    );
    for (const path of filesUnder(extracted)) {
      expect(readFileSync(path).includes('SNL_TEST_'), path).toBe(false);
    }
  });

  it('starts the unpacked program, whose window is titled Sinelaya with its icon and whose page has the bridge extension', async () => {
    // Its own network namespace: the shipped program reads the real sites, which a test never reaches.
    const app = spawn('unshare', ['--net', join(extracted, 'usr/bin/sinelaya')], {
      env: {
        ...process.env,
        XDG_DATA_HOME: join(home, 'data'),
        XDG_CACHE_HOME: join(home, 'cache'),
        XDG_CONFIG_HOME: join(home, 'config'),
        XDG_RUNTIME_DIR: runtime,
        // As installed: the icon theme finds the package's icons beside the system's.
        XDG_DATA_DIRS: `${join(extracted, 'usr/share')}:/usr/share`,
      },
      stdio: 'ignore',
    });
    try {
      // This program's own window: one of an earlier test may still be closing on the same display.
      await expect.poll(() => windowOf(app.pid ?? -1), { timeout: 30_000, interval: 250 }).not.toBeNull();
      expect(app.exitCode).toBeNull();
      // Plain X11 taskbars and switchers draw the window's own icon, not a generic one.
      const icon = execFileSync('xprop', ['-id', windowOf(app.pid ?? -1) ?? '', '_NET_WM_ICON'], { encoding: 'utf8' });
      expect(icon).toMatch(/^_NET_WM_ICON\(CARDINAL\) = \s*Icon \(\d+ x \d+\)/);
      // The program wrote out the extension it carries, and the web process loaded it from there.
      const placed = join(runtime, 'com.veltra.nontaru-desktop');
      const [folder] = readdirSync(placed);
      const extension = join(placed, folder ?? '', 'body-extension.so');
      await expect
        .poll(() => childrenOf(app.pid ?? -1).some((pid) => mappedFiles(pid).includes(extension)), { timeout: 10_000 })
        .toBe(true);
    } finally {
      const ended = new Promise((done) => app.once('exit', done));
      app.kill('SIGTERM');
      await ended;
    }
  });
});

/** The processes whose parent is `parent`. */
function childrenOf(parent: number): number[] {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        // The parent is the fourth field, after the name in parentheses.
        return Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1]?.split(' ')[1]) === parent;
      } catch {
        return false; // gone meanwhile
      }
    })
    .map(Number);
}

/** The files a process has mapped. */
function mappedFiles(pid: number): string[] {
  try {
    return readFileSync(`/proc/${pid}/maps`, 'utf8')
      .split('\n')
      .map((line) => line.split(/\s+/).slice(5).join(' '))
      .filter(Boolean);
  } catch {
    return [];
  }
}

/** The visible window titled Sinelaya that the process `pid` shows, or null. */
function windowOf(pid: number): string | null {
  try {
    const ids = execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid), '--name', '^Sinelaya$'], {
      encoding: 'utf8',
    });
    return ids.trim().split('\n').filter(Boolean).at(-1) ?? null;
  } catch {
    return null;
  }
}
