import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { SHIPPED_BINARY, TEST_BINARY, freePort } from '../support/app-window';

/** Whether something accepts connections on the loopback port. */
function listening(port: number): Promise<boolean> {
  return new Promise((done) => {
    const socket = connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      done(true);
    });
    socket.once('error', () => done(false));
  });
}

/**
 * Starts a build with WebKit's remote-inspector variable naming a port, and answers whether that port
 * is open once the window is up, which is after the web context, and so any inspector, exists.
 */
async function inspectorOpens(binary: string): Promise<boolean> {
  const port = await freePort();
  const home = mkdtempSync(join(tmpdir(), 'snl-home-'));
  const app = spawn(binary, [], {
    env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${port}` },
    stdio: 'ignore',
  });
  try {
    const shown = spawn('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(app.pid)], { stdio: 'ignore' });
    await new Promise((done) => shown.once('exit', done));
    return await listening(port);
  } finally {
    const ended = new Promise((done) => app.once('exit', done));
    app.kill('SIGTERM');
    await ended;
  }
}

describe('the remote inspector', () => {
  it('opens in the test build, which WebKitWebDriver drives through it, and never in the shipped one', async () => {
    expect(await inspectorOpens(TEST_BINARY)).toBe(true);
    expect(await inspectorOpens(SHIPPED_BINARY)).toBe(false);
  }, 60_000);
});
