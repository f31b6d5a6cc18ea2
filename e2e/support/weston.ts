import { execFile, spawn, type ChildProcess } from 'node:child_process';
import { watch } from 'node:fs';
import { chmod, copyFile, mkdir, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { OUTPUT_DIR } from './app-window';

const run = promisify(execFile);

/** A headless Weston of the test's own: its socket lives in a private runtime folder. */
export interface Weston {
  /** What a client needs to draw on this Weston and nowhere else. */
  readonly env: Record<string, string>;
  /** PNG of the whole output, also written to test-output/<name>.png for a look by eye. */
  screenshot(name: string): Promise<Buffer>;
  stop(): Promise<void>;
}

/** Resolves once `name` exists in `folder`; the socket is made after Weston has bound it. */
function appeared(folder: string, name: string, weston: ChildProcess): Promise<void> {
  return new Promise((done, fail) => {
    const watcher = watch(folder);
    const finish = (error?: Error) => {
      watcher.close();
      weston.off('exit', exited);
      if (error) fail(error);
      else done();
    };
    const exited = (code: number | null) => finish(new Error(`weston exited with ${code} before its socket`));
    weston.once('exit', exited);
    watcher.on('change', (_, file) => {
      if (file === name) finish();
    });
    // It may have come before the watch started.
    void readdir(folder).then((files) => files.includes(name) && finish());
  });
}

/**
 * Starts Weston without a screen (1600 × 1000, painted on the CPU) with its screenshot protocol on.
 * It stops with the test process if the test forgets to.
 */
export async function startWeston(): Promise<Weston> {
  const runtime = await mkdtemp(join(tmpdir(), 'snl-weston-'));
  await chmod(runtime, 0o700);
  const socket = 'snl-wayland';
  const weston = spawn(
    'weston',
    [
      '--backend=headless-backend.so',
      '--use-pixman',
      `--socket=${socket}`,
      '--width=1600',
      '--height=1000',
      '--debug',
      // Never blanks the output, whatever the test's length.
      '--idle-time=0',
    ],
    { env: { ...process.env, XDG_RUNTIME_DIR: runtime }, stdio: 'ignore' },
  );
  const stopWithUs = () => weston.kill('SIGTERM');
  process.once('exit', stopWithUs);
  await appeared(runtime, socket, weston);
  const env = { XDG_RUNTIME_DIR: runtime, WAYLAND_DISPLAY: socket, GDK_BACKEND: 'wayland' };

  return {
    env,
    async screenshot(name) {
      const folder = await mkdtemp(join(runtime, 'shot-'));
      await run('weston-screenshooter', [], { cwd: folder, env: { ...process.env, ...env } });
      const [file] = await readdir(folder);
      if (!file) throw new Error('weston-screenshooter wrote no picture');
      await mkdir(OUTPUT_DIR, { recursive: true });
      await copyFile(join(folder, file), join(OUTPUT_DIR, `${name}.png`));
      return readFile(join(folder, file));
    },
    async stop() {
      process.off('exit', stopWithUs);
      if (weston.exitCode === null && weston.signalCode === null) {
        const exited = new Promise((done) => weston.once('exit', done));
        weston.kill('SIGTERM');
        await exited;
      }
      await rm(runtime, { recursive: true, force: true });
    },
  };
}
