import { execFileSync, spawn } from 'node:child_process';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { afterEach, describe, expect, it } from 'vitest';
import { AppWindow, homeEnvironment, TEST_BINARY } from '../support/app-window';

let app: AppWindow | undefined;
afterEach(async () => {
  await app?.close();
  app = undefined;
});

function processes(): { pid: number; parent: number; name: string }[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .flatMap((entry) => {
      try {
        const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        return [{ pid: Number(entry), parent: Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]), name }];
      } catch {
        return [];
      }
    });
}

/** The test build running on this home's data (there may be others, of other tests). */
function appProcesses(home: string): number[] {
  return processes()
    .map(({ pid }) => pid)
    .filter((pid) => {
      try {
        const environment = readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
        return readlinkSync(`/proc/${pid}/exe`) === TEST_BINARY && environment.includes(`XDG_DATA_HOME=${home}/data`);
      } catch {
        return false;
      }
    });
}

/** Web processes started by the app process `pid`. */
function webProcesses(pid: number): number[] {
  return processes()
    .filter((process) => process.parent === pid && process.name.startsWith('WebKitWebProces'))
    .map((process) => process.pid);
}

function theOnly(pids: number[]): number {
  expect(pids).toHaveLength(1);
  return pids[0] ?? 0;
}

/** Starts the program the way a user would, on the same data; resolves with its exit code. */
function startAgain(home: string): Promise<number | null> {
  const second = spawn(TEST_BINARY, [], {
    env: { ...process.env, ...homeEnvironment(home), SNL_TEST_SINGLE_INSTANCE: '1' },
    stdio: 'ignore',
  });
  return new Promise((done) => {
    // A second window would keep it running: end it then, so the failure is the assertion's.
    const stop = setTimeout(() => second.kill('SIGTERM'), 30_000);
    second.once('exit', (code) => {
      clearTimeout(stop);
      done(code);
    });
  });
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

    // Returns by itself (a second window would keep it running until the timer ends it).
    expect(await startAgain(app.home)).toBe(0);

    expect(appProcesses(app.home)).toEqual([first]);
    expect(webProcesses(first)).toEqual([web]);
    expect(visibleWindows('Sinelaya')).toHaveLength(1);
  });
});
