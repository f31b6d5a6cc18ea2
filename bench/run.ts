// Prints the app's figures next to their yardsticks, measured in one run: once on every core and
// once pinned to two, as users' laptops have. Run by `make bench` inside a virtual display.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startStandins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { testTls } from '../e2e/support/tls';
import { measureAdapterParsing } from './adapters';
import { measureBridge } from './host';
import { interfaceSize } from './interface-size';
import { WEBKIT_DEFAULTS } from './minimal-page';
import { measureReader } from './reader';
import { printColumns, Report } from './report';
import { seedStorage } from './seed-storage';
import { measureIdle, measureSessionMemory, seededHome } from './session';
import { measureStartup, median, type StartupOptions, type StartupSample } from './startup';
import { measureWatchPlayback } from './watch';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const APP = join(root, 'build', 'sinelaya-test');
const MINIMAL = join(root, 'build', 'minimal_window');
const RUNS = 5;
/** The first frame of a video varies much from run to run: more runs make one bench say met or missed. */
const WATCH_RUNS = 9;
const PARSE_SAMPLES = 9;

/** The lowest and highest of `values`, as "(range a–b unit)". */
function spread(values: number[], digits: number, unit: string): string {
  return `(range ${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}${unit})`;
}

/** `home` gives the data directory of each run (a fresh one when absent). */
async function sampleStartup(
  binary: string,
  { env, home }: { env?: StartupOptions['env']; home?: () => string } = {},
): Promise<{ readyMs: number; pssMiB: number }> {
  const run = () => measureStartup(binary, { ...(env ? { env } : {}), ...(home ? { home: home() } : {}) });
  await run(); // warm the file cache
  const samples: StartupSample[] = [];
  for (let index = 0; index < RUNS; index += 1) samples.push(await run());
  return {
    readyMs: median(samples.map((sample) => sample.readyMs)),
    pssMiB: median(samples.map((sample) => sample.pssKiB)) / 1024,
  };
}

/** Start-up, the home page's cards, the reader, playback and parsing: the figures measured on each core count. */
async function measureAgainstTheEngine(report: Report): Promise<void> {
  report.heading(`Start-up (median of ${RUNS} runs after a warm-up; load event + two frames)`);
  const app = await sampleStartup(APP);
  const minimal = await sampleStartup(MINIMAL);
  const defaults = await sampleStartup(MINIMAL, { env: WEBKIT_DEFAULTS });
  report.row('app: start to ready', `${app.readyMs.toFixed(0)} ms`);
  report.row('minimal window, app’s settings: start to ready', `${minimal.readyMs.toFixed(0)} ms`);
  report.ratio('ratio', app.readyMs / minimal.readyMs, 1.15);
  report.row('minimal window, WebKit’s defaults: start to ready', `${defaults.readyMs.toFixed(0)} ms`);
  report.ratio('ratio to it', app.readyMs / defaults.readyMs);
  report.row('app: PSS of the process tree at ready', `${app.pssMiB.toFixed(0)} MiB`);
  report.row('minimal window, app’s settings: PSS', `${minimal.pssMiB.toFixed(0)} MiB`);
  report.ratio('ratio', app.pssMiB / minimal.pssMiB, 1.1);
  report.row('minimal window, WebKit’s defaults: PSS', `${defaults.pssMiB.toFixed(0)} MiB`);

  report.heading(
    'Home page with its first cards from the stand-in sites (yardstick: the minimal window, app’s settings)',
  );
  const standins = await startStandins();
  try {
    const env = { SNL_TEST_CA_FILE: testTls().caFile };
    const cardsEnv = { ...env, SNL_READY_PROBE: '.paged-grid .anime-card' };
    // A data directory whose stored source addresses point at the stand-ins, and nothing else.
    const seeded = mkdtempSync(join(tmpdir(), 'snl-bench-home-'));
    const seeding = await AppWindow.launch({ home: seeded, env });
    await seedStorage(seeding, standins.sourceOverrides);
    await seeding.close();
    const fresh = (): string => {
      const home = mkdtempSync(join(tmpdir(), 'snl-bench-home-'));
      cpSync(seeded, home, { recursive: true });
      return home;
    };

    const first = await sampleStartup(APP, { home: fresh, env: cardsEnv });
    report.row('first start (nothing kept): start to first cards', `${first.readyMs.toFixed(0)} ms`);
    report.ratio('ratio to the minimal window', first.readyMs / minimal.readyMs);
    report.row('app: PSS of the process tree with cards shown', `${first.pssMiB.toFixed(0)} MiB`);

    // One session that ends with the catalogue kept, as a user's last one would.
    const kept = fresh();
    const session = await AppWindow.launch({ home: kept, env });
    await session.waitFor(`(localStorage.getItem("nontaru:catalogue") ?? "").includes('"list","ongoing"')`);
    await session.close();
    const second = await sampleStartup(APP, { home: () => kept, env: cardsEnv });
    report.row('second start (catalogue kept): start to first cards', `${second.readyMs.toFixed(0)} ms`);
    report.ratio('ratio to the minimal window', second.readyMs / minimal.readyMs, 1.25);

    report.heading('Reader: scripted scroll through a chapter of 60 pictures (JPEG, PNG, WebP)');
    const reader = await measureReader(root, standins);
    const p95 = reader.appP95Ms;
    report.row('app: 95th percentile frame interval (target ≤ 20 ms)', `${p95.toFixed(1)} ms`, p95 > 20);
    report.row('bare page, minimal window, app’s settings', `${reader.bareP95Ms.toFixed(1)} ms`);
    report.row('bare page, minimal window, WebKit’s defaults', `${reader.bareDefaultsP95Ms.toFixed(1)} ms`);
    report.row('app: PSS after the first chapter', `${reader.pssAfterFirstMiB.toFixed(0)} MiB`);
    report.row('app: PSS after three chapters in a row', `${reader.pssAfterThirdMiB.toFixed(0)} MiB`);
  } finally {
    await standins.close();
  }

  report.heading(
    `Watch page playing a 1280×720 direct video (median of ${WATCH_RUNS} runs after a warm-up, app and bare page taking turns)`,
  );
  const playback = await measureWatchPlayback(MINIMAL, WATCH_RUNS);
  const { app: appPlayback, bare: barePlayback, anchors } = playback;
  const firstFrame = (figures: typeof appPlayback) =>
    `${figures.firstFrameMs.toFixed(0)} ms ${spread(figures.firstFrameRunsMs, 0, ' ms')}`;
  report.row('app: opening the page to the first frame', firstFrame(appPlayback));
  report.row('minimal window, app’s settings: bare <video> to it', firstFrame(barePlayback));
  // Each pair ran back to back under the same load, so their ratios vary less than the times do.
  const pairRatios = appPlayback.firstFrameRunsMs.map(
    (ms, index) => ms / (barePlayback.firstFrameRunsMs[index] ?? NaN),
  );
  report.ratio('ratio, median of the pairs', median(pairRatios), 1.2);
  report.row('ratio of each pair, range', spread(pairRatios, 2, ''));
  report.row('app: CPU of the process tree, 10 s playing', `${appPlayback.cpuSeconds.toFixed(2)} s`);
  report.row('minimal window, app’s settings: the same, bare <video>', `${barePlayback.cpuSeconds.toFixed(2)} s`);
  report.ratio('ratio', appPlayback.cpuSeconds / barePlayback.cpuSeconds, 1.1);
  report.row('mpv (X11 output, software decoding): the same file', `${anchors.mpvCpuSeconds.toFixed(2)} s`);
  report.ratio('app to mpv', appPlayback.cpuSeconds / anchors.mpvCpuSeconds);
  report.row('ffmpeg decoding the same 10 s into nothing: the floor', `${anchors.decodeCpuSeconds.toFixed(2)} s`);

  report.heading(
    `Adapter parsing in Chromium, pages grown to 150 KB by their own lists (median of ${PARSE_SAMPLES} samples of ≥ 50 ms; bare parse | parse + reading | ratio, target ≤ 1.3)`,
  );
  for (const timing of await measureAdapterParsing(PARSE_SAMPLES)) {
    const ratio = timing.adapterMs / timing.bareMs;
    const figures = `${timing.bareMs.toFixed(2)} | ${timing.adapterMs.toFixed(2)} ms | ${ratio.toFixed(2)}`;
    report.row(timing.name, figures, ratio > 1.3);
  }
}

/** The figures that depend little on the core count, measured once. */
async function measureOnce(report: Report): Promise<void> {
  report.heading('Size (each file compressed as the asset table holds it)');
  report.row('executable build/sinelaya', `${(statSync(join(root, 'build', 'sinelaya')).size / 1024).toFixed(0)} KiB`);
  const size = interfaceSize(join(root, 'dist'));
  const firstKB = size.firstLoad / 1000;
  report.row('first load: page, script, style, fonts (target ≤ 190 KB)', `${firstKB.toFixed(1)} KB`, firstKB > 190);
  report.row('the whole interface', `${(size.total / 1000).toFixed(1)} KB`);

  report.heading('Bridge (median over runs; loopback HTTPS; curl as the yardstick in the same run)');
  const bridge = await measureBridge();
  report.row('round trip, per call (50 batches of 20)', `${bridge.roundTripMs.toFixed(3)} ms`);
  const { large, page } = bridge;
  report.row(
    '5 MB fetch through the bridge',
    `${large.fetchMs.toFixed(0)} ms (head after ${large.headMs.toFixed(0)} ms)`,
  );
  report.row('5 MB fetch by curl', `${large.curlMs.toFixed(0)} ms`);
  report.ratio('ratio', large.fetchMs / large.curlMs, 1.5);
  report.row(
    '200 KB page through the bridge',
    `${page.fetchMs.toFixed(1)} ms (head after ${page.headMs.toFixed(1)} ms)`,
  );
  report.row('200 KB page by curl', `${page.curlMs.toFixed(1)} ms`);
  const over = page.fetchMs - page.curlMs;
  report.row('bridge minus curl (target ≤ 3 ms)', `${over.toFixed(1)} ms`, over > 3);

  report.heading('Over a session (home page shown, release watcher armed)');
  const sessionSites = await startStandins();
  try {
    const home = await seededHome(sessionSites);
    const idle = await measureIdle(home);
    const cpu = idle.cpuSeconds;
    report.row(`CPU of the process tree, ${idle.seconds} s idle (target ≤ 0.5 s)`, `${cpu.toFixed(2)} s`, cpu > 0.5);
    report.row('wake-ups of the process tree', `${idle.wakeupsPerSecond.toFixed(1)} per second; the most woken:`);
    for (const thread of idle.busiest)
      report.row(`  ${thread.key}`, `${thread.wakeups} wake-ups, ${thread.cpuSeconds.toFixed(2)} s`);
    const memory = await measureSessionMemory(home);
    report.row('PSS of the process tree at the first home page', `${memory.firstHomeMiB.toFixed(0)} MiB`);
    report.row(`PSS back home after ${memory.pages} pages`, `${memory.afterWalkMiB.toFixed(0)} MiB`);
    // Which process grows, and whether by its own heap (anonymous memory) or by mapped files.
    for (const after of memory.afterWalk) {
      const first = memory.firstHome.find((member) => member.name === after.name);
      const from = first ? `${first.pssMiB.toFixed(0)} (heap ${first.anonMiB.toFixed(0)})` : '?';
      report.row(`  ${after.name}`, `${from} → ${after.pssMiB.toFixed(0)} (heap ${after.anonMiB.toFixed(0)}) MiB`);
    }
    report.ratio('ratio', memory.afterWalkMiB / memory.firstHomeMiB, 1.15);
  } finally {
    await sessionSites.close();
  }
}

async function main(): Promise<void> {
  const allCores = new Report();
  await measureAgainstTheEngine(allCores);
  const once = new Report();
  await measureOnce(once);
  const twoCores = new Report();
  try {
    // Every thread of this process, and so every program it starts from now on, runs on two cores.
    execFileSync('taskset', ['--all-tasks', '--cpu-list', '--pid', '0,1', String(process.pid)], { stdio: 'ignore' });
    await measureAgainstTheEngine(twoCores);
  } finally {
    // What the first run measured is printed even when the second fails.
    printColumns(['every core', 'two cores (taskset -c 0,1)'], [allCores, twoCores]);
    printColumns([], [once]);
  }
}

await main();
