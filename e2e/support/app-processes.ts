import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { homeEnvironment, TEST_BINARY } from './app-window';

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
export function appProcesses(home: string): number[] {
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
export function webProcesses(pid: number): number[] {
  return processes()
    .filter((process) => process.parent === pid && process.name.startsWith('WebKitWebProces'))
    .map((process) => process.pid);
}

/**
 * Starts the program the way a user would, on the same data (and display environment); resolves with
 * its exit code and what it printed.
 */
export function startAgain(
  home: string,
  env: Record<string, string> = {},
): Promise<{ code: number | null; stderr: string }> {
  const second = spawn(TEST_BINARY, [], {
    env: { ...process.env, ...env, ...homeEnvironment(home), SNL_TEST_SINGLE_INSTANCE: '1' },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  second.stderr.setEncoding('utf8').on('data', (text: string) => (stderr += text));
  return new Promise((done) => {
    // A second window would keep it running: end it then, so the failure is the assertion's.
    const stop = setTimeout(() => second.kill('SIGTERM'), 30_000);
    second.once('close', (code) => {
      clearTimeout(stop);
      done({ code, stderr });
    });
  });
}
