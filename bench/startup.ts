import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { childrenOf, treePss } from './process-tree';

export interface StartupSample {
  /** Process start to load event plus two frames, in ms. */
  readyMs: number;
  /** PSS of the process and all its descendants at that moment, in KiB. */
  pssKiB: number;
}

const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

/** CPU time spent so far by a process and all its descendants (every thread), in seconds. */
export function treeCpuSeconds(pid: number): number {
  let stat: string;
  try {
    stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  } catch {
    return 0;
  }
  // utime and stime, the 14th and 15th fields; the command name before them may hold spaces.
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const ticks = Number(fields[11]) + Number(fields[12]);
  return ticks / TICKS_PER_SECOND + childrenOf(pid).reduce((sum, child) => sum + treeCpuSeconds(child), 0);
}

export interface StartupOptions {
  /** Extra environment, e.g. SNL_READY_PROBE naming the element to wait for. */
  env?: Record<string, string>;
  /** XDG home (data/ and cache/ below it) to start with; a fresh one when absent. */
  home?: string;
}

/** Longer than any start here, even on two busy cores: a page that never gets ready fails the run. */
const READY_TIMEOUT_MS = 60_000;

/** Starts a program that prints "ready" when its page has painted; measures once, then ends it. */
export function measureStartup(binary: string, options: StartupOptions = {}): Promise<StartupSample> {
  const home = options.home ?? mkdtempSync(join(tmpdir(), 'snl-bench-'));
  return new Promise((done, fail) => {
    const started = performance.now();
    const child = spawn(binary, [], {
      env: {
        ...process.env,
        XDG_DATA_HOME: join(home, 'data'),
        XDG_CACHE_HOME: join(home, 'cache'),
        SNL_READY_PROBE: '1',
        ...options.env,
      },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    let output = '';
    const late = setTimeout(() => {
      fail(new Error(`${binary} was not ready within ${READY_TIMEOUT_MS / 1000} s`));
      child.kill('SIGTERM');
    }, READY_TIMEOUT_MS);
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      if (!output.includes('ready')) return;
      const readyMs = performance.now() - started;
      const pssKiB = treePss(child.pid ?? 0);
      clearTimeout(late);
      child.kill('SIGTERM');
      done({ readyMs, pssKiB });
    });
    child.once('exit', (code) => {
      clearTimeout(late);
      if (!output.includes('ready')) fail(new Error(`${binary} exited (${code}) before it was ready`));
    });
  });
}

export function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? (sorted[middle] ?? 0) : ((sorted[middle - 1] ?? 0) + (sorted[middle] ?? 0)) / 2;
}
