// The watch page's figures: from opening it to the first shown frame of its direct video, and the
// CPU the whole process tree spends over 10 s of playback, next to a bare page holding a <video> of
// the same file in the minimal window, mpv playing it, and the bare decode. The file is 1280×720,
// as users watch.
import type { ChildProcess } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { html, startStandins } from '../e2e/standins';
import { encodedVideo } from '../e2e/standins/video';
import { startSite } from '../e2e/standins/site-server';
import { AppWindow } from '../e2e/support/app-window';
import { EPISODE, WatchPage } from '../e2e/page-models/watch';
import { openInMinimalWindow } from './minimal-page';
import { decodeCpuSeconds, mpvCpuSeconds } from './player-anchors';
import { childrenOf } from './process-tree';
import { median, treeCpuSeconds } from './startup';

const PLAYBACK_SECONDS = 10;
/** Long enough to keep playing through the last run and the measured seconds after it. */
const VIDEO_SECONDS = 30;
const BARE_PATH = '/bench-bare-video/';

export interface PlaybackFigures {
  /** Opening the page to the first frame shown, median of the runs, in ms. */
  firstFrameMs: number;
  /** Each run's time to the first frame, in the order measured, in ms. */
  firstFrameRunsMs: number[];
  /** CPU time of the process tree over the playback window, in seconds. */
  cpuSeconds: number;
}

export interface PlaybackAnchors {
  /** mpv playing the same file at the same width, CPU over the same seconds. */
  mpvCpuSeconds: number;
  /** ffmpeg decoding the same seconds of the file into nothing. */
  decodeCpuSeconds: number;
}

/**
 * Calls `shown` at the first animation frame in which the video's time has moved past 0: the frame
 * its first moving picture is drawn in. Runs in the page, in both windows alike, composited or not.
 * Where the page is composited this is the very frame `requestVideoFrameCallback` reports; without
 * compositing that callback never comes, and `timeupdate` is fired only every 250 ms.
 */
const ON_FIRST_FRAME = `(video, shown) => {
  const frame = () => (video.currentTime > 0 ? shown() : requestAnimationFrame(frame));
  requestAnimationFrame(frame);
}`;

// Opens the watch page the way the app's own links do and reports when its video shows its first
// frame, with the width it is drawn at.
const OPEN_AND_WAIT = `
  const [path, done] = arguments;
  const started = performance.now();
  const watch = new MutationObserver(() => {
    const video = document.querySelector('video.video-player');
    if (!video) return;
    watch.disconnect();
    (${ON_FIRST_FRAME})(video, () => done({ ms: performance.now() - started, width: video.getBoundingClientRect().width }));
  });
  watch.observe(document.body, { childList: true, subtree: true });
  if (!window.__snlOpenPath(path)) done(null);
`;

/**
 * The same element as the app's player (native controls, playing at once) alone on a page, as wide
 * as the app draws it. It reports each run's first frame, timed from the page's own start, and
 * loads itself again while "again" counts down, so later runs find the processes warm as the app's do.
 * Between runs it pauses and waits for `gate` to answer: the app's run comes in between, alone.
 */
function barePage(src: string, width: number, gate: string): string {
  return `<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; background: #000; } video { display: block; width: ${width}px; aspect-ratio: 16 / 9; }
</style></head><body><video controls autoplay playsinline preload="auto" src="${src}"></video><script>
const asked = new URLSearchParams(location.hash.slice(1));
const again = Number(asked.get('again') ?? 0);
const video = document.querySelector('video');
(${ON_FIRST_FRAME})(video, async () => {
  window.webkit.messageHandlers.snlReport.postMessage('frame ' + again + ' ' + performance.now().toFixed(1));
  if (again === 0) return;
  video.pause();
  await fetch(${JSON.stringify(gate)});
  asked.set('again', String(again - 1));
  history.replaceState(null, '', '#' + asked);
  location.reload();
});
</script></body></html>`;
}

type Gate = Awaited<ReturnType<typeof startGate>>;

/** A stand-in that answers each request only once `open` lets one through. */
async function startGate() {
  let permits = 0;
  const waiting: (() => void)[] = [];
  // The bare page asks from the video host's origin.
  const answer = { body: 'go', headers: { 'access-control-allow-origin': '*' } };
  const site = await startSite(
    () =>
      new Promise((done) => {
        if (permits === 0) {
          waiting.push(() => done(answer));
          return;
        }
        permits -= 1;
        done(answer);
      }),
  );
  return {
    url: `${site.origin}/next`,
    open: () => {
      const next = waiting.shift();
      if (next) next();
      else permits += 1;
    },
    close: () => site.close(),
  };
}

/**
 * The minimal window on the bare page, loaded `runs` + 1 times in one process (the first warms it
 * up). `next` lets it load once more and resolves with that run's time; the last one keeps playing.
 */
async function bareVideo(binary: string, url: string, runs: number, gate: Gate) {
  const child = openInMinimalWindow(binary, `${url}#again=${runs}`);
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const frame = async (): Promise<number> => {
    for (let line = await lines.next(); !line.done; line = await lines.next()) {
      const ms = /^frame \d+ ([\d.]+)$/.exec(line.value)?.[1];
      if (ms !== undefined) return Number(ms);
    }
    throw new Error(`minimal window exited (${child.exitCode}) before showing its frames`);
  };
  await frame();
  return {
    child,
    next: () => {
      gate.open();
      return frame();
    },
  };
}

/**
 * Opens the watch page in the app's page and waits for its first frame. A load the driver reported
 * early may still replace the document once, before or as the path is opened: then it is opened again.
 */
async function openInApp(app: AppWindow): Promise<{ ms: number; width: number }> {
  for (let attempt = 1; ; attempt += 1) {
    try {
      await app.waitFor('window.__snlOpenPath');
      const opened = await app.executeAsync<{ ms: number; width: number } | null>(OPEN_AND_WAIT, `/watch/${EPISODE}`);
      if (opened === null) throw new Error('the app refused the watch path');
      return opened;
    } catch (error) {
      if (attempt === 3 || !/unload|__snlOpenPath/.test(String(error))) throw error;
    }
  }
}

function cpuOver(seconds: number, measure: () => number): Promise<number> {
  const before = measure();
  return new Promise((done) => setTimeout(() => done(measure() - before), seconds * 1000));
}

async function stop(child: ChildProcess): Promise<void> {
  const exited = new Promise((done) => child.once('exit', done));
  child.kill('SIGTERM');
  await exited;
}

/** Opens the watch page on a fresh document with nothing saved; resolves with its first frame's time and drawn width. */
async function openWatchPage(app: AppWindow, sourceOverrides: Record<string, string>) {
  // No saved position to resume from, and a fresh document so that nothing is cached in the page.
  await app.navigate('app://localhost/history');
  await app.execute(
    `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
     localStorage.setItem('nontaru:library', arguments[1]);`,
    sourceOverrides,
    JSON.stringify({ version: 1, preferredQuality: 480 }),
  );
  await app.navigate('app://localhost/history');
  return openInApp(app);
}

/**
 * App and bare page take turns, run for run, so that both meet the same load on a shared machine;
 * each runs alone, the other paused. Each side's first run warms it up, and so does the first pair.
 */
export async function measureWatchPlayback(
  minimalWindow: string,
  runs: number,
): Promise<{ app: PlaybackFigures; bare: PlaybackFigures; anchors: PlaybackAnchors }> {
  const video = encodedVideo('1280x720', VIDEO_SECONDS);
  // The shipped interface knows Filedon by its real name; its direct file is what both pages play.
  const standins = await startStandins({ filedonName: 'filedon.co' });
  const gate = await startGate();
  const app = await AppWindow.launch({ acceptStandinCertificates: true });
  let bare: Awaited<ReturnType<typeof bareVideo>> | null = null;
  try {
    const page = new WatchPage(app);
    const { width } = await openWatchPage(app, standins.sourceOverrides);
    const src = await page.video<string>('v.currentSrc');
    // From the counted runs on, the episode's address serves the large file, whole.
    const file = join(mkdtempSync(join(tmpdir(), 'snl-bench-video-')), 'episode.mp4');
    writeFileSync(file, await video);
    standins.serve('filedon', new URL(src).pathname, { type: 'video/mp4', body: await video });
    // On two cores the app still playing beside the bare page would slow its first frames.
    await page.video<null>('(v.pause(), null)');
    standins.serve('filedon', BARE_PATH, html(barePage(src, Math.round(width), gate.url)));
    bare = await bareVideo(minimalWindow, `${new URL(src).origin}${BARE_PATH}`, runs + 1, gate);
    const appTimes: number[] = [];
    const bareTimes: number[] = [];
    let appCpu = 0;
    // The first pair is not counted: the minimal window is still busy with its start beside it.
    for (let run = 0; run <= runs; run += 1) {
      const appMs = (await openWatchPage(app, standins.sourceOverrides)).ms;
      if (run === runs) {
        // The app and its web and network processes, without the driver above them.
        appCpu = await cpuOver(PLAYBACK_SECONDS, () =>
          childrenOf(app.driverPid).reduce((sum, pid) => sum + treeCpuSeconds(pid), 0),
        );
        if (await page.video<boolean>('v.paused || v.ended')) throw new Error('the app stopped playing while measured');
      }
      await page.video<null>('(v.pause(), null)');
      const bareMs = await bare.next();
      if (run === 0) continue;
      appTimes.push(appMs);
      bareTimes.push(bareMs);
    }
    const bareCpu = await cpuOver(PLAYBACK_SECONDS, () => treeCpuSeconds(bare?.child.pid ?? 0));
    await stop(bare.child);
    bare = null;
    return {
      app: { firstFrameMs: median(appTimes), firstFrameRunsMs: appTimes, cpuSeconds: appCpu },
      bare: { firstFrameMs: median(bareTimes), firstFrameRunsMs: bareTimes, cpuSeconds: bareCpu },
      anchors: {
        mpvCpuSeconds: await mpvCpuSeconds(file, Math.round(width), PLAYBACK_SECONDS),
        decodeCpuSeconds: await decodeCpuSeconds(file, PLAYBACK_SECONDS),
      },
    };
  } finally {
    if (bare) await stop(bare.child);
    await app.close();
    await gate.close();
    await standins.close();
  }
}
