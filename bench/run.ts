// Prints the app's figures next to their yardsticks, measured in one run. Run by `make bench`
// inside a virtual display.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { measureBridge } from './host';
import { measureAdapterParsing } from './adapters';
import { measureReader } from './reader';
import { measureWatchPlayback } from './watch';
import { cpSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { startStandins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { testTls } from '../e2e/support/tls';
import { measureIdle, measureSessionMemory, seededHome } from './session';
import { measureStartup, median, type StartupOptions, type StartupSample } from './startup';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const RUNS = 5;
/** The first frame of a video varies much from run to run: more runs make one bench say met or missed. */
const WATCH_RUNS = 9;

function row(name: string, value: string): void {
  console.log(`${name.padEnd(44)} ${value}`);
}

/** What follows a figure that is over its target. */
function missed(value: number, target: number): string {
  return value > target ? '  ✗ MISSED' : '';
}

/** The lowest and highest of `values`, as "(range a–b unit)". */
function spread(values: number[], digits: number, unit: string): string {
  return `(range ${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}${unit})`;
}

function ratioRow(name: string, ratio: number, target: number): void {
  row(`${name} (target ≤ ${target})`, `${ratio.toFixed(2)}${missed(ratio, target)}`);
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

function compressedInterface(): { total: number; shipped: number } {
  const dist = join(root, 'dist');
  let total = 0;
  let shipped = 0;
  const walk = (dir: string): void => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) {
        walk(path);
        continue;
      }
      const size = brotliCompressSync(readFileSync(path), {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24 },
      }).length;
      total += size;
      if (/\.(js|css|woff2)$/.test(name)) shipped += size;
    }
  };
  walk(dist);
  return { total, shipped };
}

async function main(): Promise<void> {
  console.log(`Start-up (median of ${RUNS} runs after a warm-up; load event + two frames)`);
  const app = await sampleStartup(join(root, 'build', 'sinelaya-test'));
  const minimal = await sampleStartup(join(root, 'build', 'minimal_window'));
  row('app: start to ready', `${app.readyMs.toFixed(0)} ms`);
  row('minimal window: start to ready', `${minimal.readyMs.toFixed(0)} ms`);
  ratioRow('ratio', app.readyMs / minimal.readyMs, 1.3);
  row('app: PSS of the process tree at ready', `${app.pssMiB.toFixed(0)} MiB`);
  row('minimal window: PSS of the process tree', `${minimal.pssMiB.toFixed(0)} MiB`);
  row('ratio', (app.pssMiB / minimal.pssMiB).toFixed(2));

  console.log('\nHome page with its first cards from the stand-in sites (same yardstick)');
  const standins = await startStandins();
  try {
    const env = { SNL_TEST_CA_FILE: testTls().caFile };
    const cardsEnv = { ...env, SNL_READY_PROBE: '.paged-grid .anime-card' };
    // A data directory whose stored source addresses point at the stand-ins, and nothing else.
    const seeded = mkdtempSync(join(tmpdir(), 'snl-bench-home-'));
    const seeding = await AppWindow.launch({ home: seeded, env });
    await seeding.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await seeding.close();
    const fresh = (): string => {
      const home = mkdtempSync(join(tmpdir(), 'snl-bench-home-'));
      cpSync(seeded, home, { recursive: true });
      return home;
    };

    const first = await sampleStartup(join(root, 'build', 'sinelaya-test'), { home: fresh, env: cardsEnv });
    row('first start (nothing kept): start to first cards', `${first.readyMs.toFixed(0)} ms`);
    row('ratio to the minimal window', (first.readyMs / minimal.readyMs).toFixed(2));
    row('app: PSS of the process tree with cards shown', `${first.pssMiB.toFixed(0)} MiB`);

    // One session that ends with the catalogue kept, as a user's last one would.
    const kept = fresh();
    const session = await AppWindow.launch({ home: kept, env });
    await session.waitFor(`(localStorage.getItem("nontaru:catalogue") ?? "").includes('"list","ongoing"')`);
    await session.close();
    const second = await sampleStartup(join(root, 'build', 'sinelaya-test'), { home: () => kept, env: cardsEnv });
    row('second start (catalogue kept): start to first cards', `${second.readyMs.toFixed(0)} ms`);
    ratioRow('ratio to the minimal window', second.readyMs / minimal.readyMs, 1.1);

    console.log(`\nReader: scripted scroll through a chapter of 60 pictures (JPEG, PNG, WebP)`);
    const reader = await measureReader(root, standins);
    row(
      'app: 95th percentile frame interval (target ≤ 20 ms)',
      `${reader.appP95Ms.toFixed(1)} ms${missed(reader.appP95Ms, 20)}`,
    );
    row('bare page in the minimal window', `${reader.bareP95Ms.toFixed(1)} ms`);
    row('app: PSS after the first chapter', `${reader.pssAfterFirstMiB.toFixed(0)} MiB`);
    row('app: PSS after three chapters in a row', `${reader.pssAfterThirdMiB.toFixed(0)} MiB`);
  } finally {
    await standins.close();
  }

  console.log(
    `\nWatch page playing the stand-in's direct video (median of ${WATCH_RUNS} runs after a warm-up, app and bare page taking turns)`,
  );
  const playback = await measureWatchPlayback(join(root, 'build', 'minimal_window'), WATCH_RUNS);
  const { app: appPlayback, bare: barePlayback } = playback;
  row(
    'app: opening the page to the first frame',
    `${appPlayback.firstFrameMs.toFixed(0)} ms ${spread(appPlayback.firstFrameRunsMs, 0, ' ms')}`,
  );
  row(
    'minimal window: bare <video> to the first frame',
    `${barePlayback.firstFrameMs.toFixed(0)} ms ${spread(barePlayback.firstFrameRunsMs, 0, ' ms')}`,
  );
  // Each pair ran back to back under the same load, so their ratios vary less than the times do.
  const pairRatios = appPlayback.firstFrameRunsMs.map(
    (ms, index) => ms / (barePlayback.firstFrameRunsMs[index] ?? NaN),
  );
  ratioRow('ratio, median of the pairs', median(pairRatios), 1.2);
  row('ratio of each pair, range', spread(pairRatios, 2, ''));
  row('app: CPU of the process tree, 10 s playing', `${playback.app.cpuSeconds.toFixed(2)} s`);
  row('minimal window: the same for the bare <video>', `${playback.bare.cpuSeconds.toFixed(2)} s`);
  ratioRow('ratio', playback.app.cpuSeconds / playback.bare.cpuSeconds, 1.1);

  console.log('\nSize');
  const sizes = compressedInterface();
  row('executable build/sinelaya', `${(statSync(join(root, 'build', 'sinelaya')).size / 1024).toFixed(0)} KiB`);
  row('compressed asset table', `${(sizes.total / 1024).toFixed(1)} KiB`);
  const shippedKB = sizes.shipped / 1000;
  row('compressed script, stylesheet, fonts (target ≤ 200 KB)', `${shippedKB.toFixed(1)} KB${missed(shippedKB, 200)}`);

  console.log('\nBridge (median over runs; loopback HTTPS; curl as the yardstick in the same run)');
  const bridge = await measureBridge();
  row('round trip, per call (50 batches of 20)', `${bridge.roundTripMs.toFixed(3)} ms`);
  const { large, page } = bridge;
  row('5 MB fetch through the bridge', `${large.fetchMs.toFixed(0)} ms (head after ${large.headMs.toFixed(0)} ms)`);
  row('5 MB fetch by curl', `${large.curlMs.toFixed(0)} ms`);
  ratioRow('ratio', large.fetchMs / large.curlMs, 1.5);
  row('200 KB page through the bridge', `${page.fetchMs.toFixed(1)} ms (head after ${page.headMs.toFixed(1)} ms)`);
  row('200 KB page by curl', `${page.curlMs.toFixed(1)} ms`);
  const over = page.fetchMs - page.curlMs;
  row('bridge minus curl (target ≤ 3 ms)', `${over.toFixed(1)} ms${missed(over, 3)}`);

  console.log('\nOver a session (home page shown, release watcher armed)');
  const sessionSites = await startStandins();
  try {
    const home = await seededHome(sessionSites);
    const idle = await measureIdle(home);
    row(
      `CPU of the process tree, ${idle.seconds} s idle (target ≤ 0.5 s)`,
      `${idle.cpuSeconds.toFixed(2)} s${missed(idle.cpuSeconds, 0.5)}`,
    );
    row('wake-ups of the process tree', `${idle.wakeupsPerSecond.toFixed(1)} per second; the most woken:`);
    for (const thread of idle.busiest)
      row(`  ${thread.key}`, `${thread.wakeups} wake-ups, ${thread.cpuSeconds.toFixed(2)} s`);
    const memory = await measureSessionMemory(home);
    row('PSS of the process tree at the first home page', `${memory.firstHomeMiB.toFixed(0)} MiB`);
    row(`PSS back home after ${memory.pages} pages`, `${memory.afterWalkMiB.toFixed(0)} MiB`);
    // Which process grows, and whether by its own heap (anonymous memory) or by mapped files.
    for (const after of memory.afterWalk) {
      const first = memory.firstHome.find((member) => member.name === after.name);
      const from = first ? `${first.pssMiB.toFixed(0)} (heap ${first.anonMiB.toFixed(0)})` : '?';
      row(`  ${after.name}`, `${from} → ${after.pssMiB.toFixed(0)} (heap ${after.anonMiB.toFixed(0)}) MiB`);
    }
    ratioRow('ratio', memory.afterWalkMiB / memory.firstHomeMiB, 1.15);
  } finally {
    await sessionSites.close();
  }

  console.log('\nAdapter parsing in Chromium (median of 200; bare parse | parse + reading | ratio, target ≤ 1.5)');
  for (const timing of await measureAdapterParsing(200)) {
    const ratio = timing.adapterMs / timing.bareMs;
    const figures = `${timing.bareMs.toFixed(3)} ms | ${timing.adapterMs.toFixed(3)} ms | ${ratio.toFixed(2)}`;
    row(timing.name, `${figures}${missed(ratio, 1.5)}`);
  }
}

await main();
