// The watch page's figures: from opening it to the first shown frame of its direct video, and the
// CPU the whole process tree spends over 10 s of playback, next to a bare page holding a <video> of
// the same file in the minimal window.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startStandins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { EPISODE, WatchPageModel } from '../e2e/pages/watch-page';
import { childrenOf, treeCpuSeconds } from './process-tree';
import { median } from './startup';

const PLAYBACK_SECONDS = 10;

export interface PlaybackFigures {
  /** Opening the page to the first frame shown, median of the runs, in ms. */
  firstFrameMs: number;
  /** CPU time of the process tree over the playback window, in seconds. */
  cpuSeconds: number;
}

// Opens the watch page the way the app's own links do and reports when the video shows its first
// frame, with the width it is drawn at.
const OPEN_AND_WAIT = `
  const [path, done] = arguments;
  const started = performance.now();
  const attach = (video) => {
    const shown = () => done({ ms: performance.now() - started, width: video.getBoundingClientRect().width });
    if ('requestVideoFrameCallback' in video) return video.requestVideoFrameCallback(shown);
    video.addEventListener('timeupdate', function first() {
      if (video.currentTime === 0) return;
      video.removeEventListener('timeupdate', first);
      shown();
    });
  };
  const watch = new MutationObserver(() => {
    const video = document.querySelector('video.video-player');
    if (video) { watch.disconnect(); attach(video); }
  });
  watch.observe(document.body, { childList: true, subtree: true });
  if (!window.__snlOpenPath(path)) done(null);
`;

/** Waits for the app's page to take paths; a load the driver reported early may still replace the document once. */
async function untilSettled(app: AppWindow): Promise<void> {
  for (let attempt = 1; ; attempt += 1) {
    try {
      await app.waitFor('window.__snlOpenPath');
      return;
    } catch (error) {
      if (attempt === 3 || !String(error).includes('unload')) throw error;
    }
  }
}

function cpuOver(seconds: number, measure: () => number): Promise<number> {
  const before = measure();
  return new Promise((done) => setTimeout(() => done(measure() - before), seconds * 1000));
}

/**
 * The minimal window playing the file, loaded `runs` + 1 times in one process (the first warms it
 * up); resolves with the page's times of the first frame once the last run shows one, still playing.
 */
function bareVideo(
  binary: string,
  src: string,
  width: number,
  runs: number,
): Promise<{ times: number[]; child: ChildProcess }> {
  const home = mkdtempSync(join(tmpdir(), 'snl-bench-video-'));
  const asked = new URLSearchParams({ src, width: String(width), again: String(runs) });
  const child = spawn(binary, [`video.html#${asked}`], {
    env: { ...process.env, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  return new Promise((done, fail) => {
    let output = '';
    child.stdout?.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      const frames = [...output.matchAll(/^title frame (\d+) ([\d.]+)$/gm)];
      if (frames.at(-1)?.[1] !== '0') return;
      // The runs after the warm-up, the one with "again" at `runs`.
      done({ times: frames.filter((frame) => Number(frame[1]) < runs).map((frame) => Number(frame[2])), child });
    });
    child.once('exit', (code) => fail(new Error(`${binary} exited (${code}) before showing its frames`)));
  });
}

async function stop(child: ChildProcess): Promise<void> {
  const exited = new Promise((done) => child.once('exit', done));
  child.kill('SIGTERM');
  await exited;
}

export async function measureWatchPlayback(
  minimalWindow: string,
  runs: number,
): Promise<{ app: PlaybackFigures; bare: PlaybackFigures }> {
  // The shipped interface knows Filedon by its real name; its direct file is what both pages play.
  const standins = await startStandins({ filedonName: 'filedon.co' });
  const app = await AppWindow.launch({ acceptStandinCertificates: true });
  try {
    const page = new WatchPageModel(app);
    const appTimes: number[] = [];
    let width = 0;
    // The first run warms up the file cache and the stand-in's video.
    for (let run = 0; run <= runs; run += 1) {
      // A fresh document (so nothing is cached in the page) and no saved position to resume from.
      await app.navigate('app://localhost/history');
      await app.execute(
        `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
         localStorage.setItem('nontaru:library', arguments[1]);`,
        standins.sourceOverrides,
        JSON.stringify({ version: 1, preferredQuality: 480 }),
      );
      await app.navigate('app://localhost/history');
      await untilSettled(app);
      const opened = await app.executeAsync<{ ms: number; width: number } | null>(OPEN_AND_WAIT, `/watch/${EPISODE}`);
      if (opened === null) throw new Error('the app refused the watch path');
      if (run > 0) appTimes.push(opened.ms);
      width = opened.width;
    }
    const src = await page.video<string>('v.currentSrc');
    const driver = app.driverProcessId ?? 0;
    const appCpu = await cpuOver(PLAYBACK_SECONDS, () =>
      childrenOf(driver).reduce((sum, pid) => sum + treeCpuSeconds(pid), 0),
    );
    if (await page.video<boolean>('v.paused || v.ended')) throw new Error('the app stopped playing while measured');

    const bare = await bareVideo(minimalWindow, src, width, runs);
    const bareCpu = await cpuOver(PLAYBACK_SECONDS, () => treeCpuSeconds(bare.child.pid ?? 0));
    await stop(bare.child);
    return {
      app: { firstFrameMs: median(appTimes), cpuSeconds: appCpu },
      bare: { firstFrameMs: median(bare.times), cpuSeconds: bareCpu },
    };
  } finally {
    await app.close();
    await standins.close();
  }
}
