// The watch page's figures: from opening it to the first shown frame of its direct video, and the
// CPU the whole process tree spends over 10 s of playback, next to a bare page holding a <video> of
// the same file in the minimal window.
import type { ChildProcess } from 'node:child_process';
import { html, startStandins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { EPISODE, WatchPageModel } from '../e2e/pages/watch-page';
import { openInMinimalWindow } from './minimal-page';
import { childrenOf } from './process-tree';
import { median, treeCpuSeconds } from './startup';

const PLAYBACK_SECONDS = 10;
const BARE_PATH = '/bench-bare-video/';

export interface PlaybackFigures {
  /** Opening the page to the first frame shown, median of the runs, in ms. */
  firstFrameMs: number;
  /** CPU time of the process tree over the playback window, in seconds. */
  cpuSeconds: number;
}

/** Calls `shown` once the video shows its first frame. Runs in the page, in both windows alike. */
const ON_FIRST_FRAME = `(video, shown) => {
  if ('requestVideoFrameCallback' in video) return video.requestVideoFrameCallback(() => shown());
  video.addEventListener('timeupdate', function first() {
    if (video.currentTime === 0) return;
    video.removeEventListener('timeupdate', first);
    shown();
  });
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
 */
function barePage(src: string, width: number): string {
  return `<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; background: #000; } video { display: block; width: ${width}px; aspect-ratio: 16 / 9; }
</style></head><body><video controls autoplay playsinline preload="auto" src="${src}"></video><script>
const asked = new URLSearchParams(location.hash.slice(1));
const again = Number(asked.get('again') ?? 0);
(${ON_FIRST_FRAME})(document.querySelector('video'), () => {
  window.webkit.messageHandlers.snlReport.postMessage('frame ' + again + ' ' + performance.now().toFixed(1));
  if (again === 0) return;
  asked.set('again', String(again - 1));
  history.replaceState(null, '', '#' + asked);
  location.reload();
});
</script></body></html>`;
}

/**
 * The minimal window on the bare page, loaded `runs` + 1 times in one process (the first warms it
 * up); resolves with the later runs' times once the last one shows its frame, still playing.
 */
function bareVideo(binary: string, url: string, runs: number): Promise<{ times: number[]; child: ChildProcess }> {
  const child = openInMinimalWindow(binary, `${url}#again=${runs}`);
  return new Promise((done, fail) => {
    let output = '';
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      const frames = [...output.matchAll(/^frame (\d+) ([\d.]+)$/gm)];
      if (frames.at(-1)?.[1] !== '0') return;
      done({ times: frames.filter((frame) => Number(frame[1]) < runs).map((frame) => Number(frame[2])), child });
    });
    child.once('exit', (code) => fail(new Error(`minimal window exited (${code}) before showing its frames`)));
  });
}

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
      // No saved position to resume from, and a fresh document so that nothing is cached in the page.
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
    // The app and its web and network processes, without the driver above them.
    const appCpu = await cpuOver(PLAYBACK_SECONDS, () =>
      childrenOf(app.driverPid).reduce((sum, pid) => sum + treeCpuSeconds(pid), 0),
    );
    if (await page.video<boolean>('v.paused || v.ended')) throw new Error('the app stopped playing while measured');

    const src = await page.video<string>('v.currentSrc');
    // The bare page runs alone, as the app did: on two cores the app still playing beside it would
    // slow the bare page's first frames and take CPU it would otherwise spend playing.
    await page.video<null>('(v.pause(), null)');
    standins.serve('filedon', BARE_PATH, html(barePage(src, Math.round(width))));
    const bare = await bareVideo(minimalWindow, `${new URL(src).origin}${BARE_PATH}`, runs);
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
