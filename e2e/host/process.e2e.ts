import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { AppWindow, TEST_BINARY } from '../support/app-window';
import { callBridge } from './bridge-call';

function childrenOf(pid: number): number[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .filter((entry) => {
      try {
        const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pid;
      } catch {
        return false;
      }
    })
    .map(Number);
}

function instancesOf(program: string): number[] {
  try {
    return execFileSync('pgrep', ['-f', '-x', program], { encoding: 'utf8' }).trim().split('\n').map(Number);
  } catch {
    return [];
  }
}

it('restarts the application when the page asks, and refuses to exit it', async () => {
  // A copy with a name of its own, so its processes can be told from every other instance.
  const program = join(mkdtempSync(join(tmpdir(), 'snl-restart-')), 'sinelaya-test');
  copyFileSync(TEST_BINARY, program);
  const app = await AppWindow.launch({ binary: program });
  const [first] = instancesOf(program);
  let restarted: number | undefined;
  try {
    expect(await callBridge(app, 'process.exit')).toMatchObject({ ok: false });
    expect(instancesOf(program)).toEqual([first]);
    // The window goes at once, so the answer may never make it back to the driver: do not wait for it.
    await app
      .execute(
        `postMessage(JSON.stringify({ snlBridge: 'request', id: 77, command: 'process.restart', args: {} }), location.origin)`,
      )
      .catch(() => undefined);
    // A new instance of the same program runs with a window of its own; the old one has ended.
    for (let tries = 0; tries < 200 && !restarted; tries += 1) {
      await new Promise((done) => setTimeout(done, 100));
      const running = instancesOf(program);
      if (running.length === 1 && running[0] !== first && childrenOf(running[0] ?? 0).length > 0) restarted = running[0];
    }
    expect(restarted).toBeDefined();
  } finally {
    await app.close().catch(() => undefined);
    // The new instance runs outside the driver's session; end it here.
    if (restarted) process.kill(restarted);
  }
});
