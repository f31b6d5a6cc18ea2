// Prints the app's figures next to their yardsticks, measured in one run. Run by `make bench`
// inside a virtual display.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { measureBridge } from './host';
import { measureAdapterParsing } from './adapters';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { startStandins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { testTls } from '../e2e/support/tls';
import { measureIdle, measureSessionMemory, seededHome } from './session';
import { measureStartup, median, type StartupOptions, type StartupSample } from './startup';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const RUNS = 5;

function row(name: string, value: string): void {
  console.log(`${name.padEnd(44)} ${value}`);
}

/** A figure next to its target; a missed target is marked where the eye catches it. */
function judged(name: string, value: string, target: string, met: boolean): void {
  row(name, `${value.padEnd(12)} target ${target.padEnd(14)} ${met ? 'ok' : '<<< MISSED'}`);
}

async function sampleStartup(
  binary: string,
  options: StartupOptions = {},
): Promise<{ readyMs: number; pssMiB: number }> {
  await measureStartup(binary, options); // warm the file cache
  const samples: StartupSample[] = [];
  for (let run = 0; run < RUNS; run += 1) samples.push(await measureStartup(binary, options));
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
  row('ratio (target ≤ 1.3)', (app.readyMs / minimal.readyMs).toFixed(2));
  row('app: PSS of the process tree at ready', `${app.pssMiB.toFixed(0)} MiB`);
  row('minimal window: PSS of the process tree', `${minimal.pssMiB.toFixed(0)} MiB`);
  row('ratio', (app.pssMiB / minimal.pssMiB).toFixed(2));

  console.log('\nHome page with its first cards from the stand-in sites (same yardstick)');
  const standins = await startStandins();
  try {
    // A data directory whose stored source addresses point at the stand-ins.
    const home = mkdtempSync(join(tmpdir(), 'snl-bench-home-'));
    const env = { SNL_TEST_CA_FILE: testTls().caFile };
    const seeding = await AppWindow.launch({ home, env });
    await seeding.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await seeding.close();
    const cards = await sampleStartup(join(root, 'build', 'sinelaya-test'), {
      home,
      env: { ...env, SNL_READY_PROBE: '.paged-grid .anime-card' },
    });
    row('app: start to first cards on the home page', `${cards.readyMs.toFixed(0)} ms`);
    row('ratio to the minimal window', (cards.readyMs / minimal.readyMs).toFixed(2));
    row('app: PSS of the process tree with cards shown', `${cards.pssMiB.toFixed(0)} MiB`);
  } finally {
    await standins.close();
  }

  console.log('\nSize');
  const sizes = compressedInterface();
  row('executable build/sinelaya', `${(statSync(join(root, 'build', 'sinelaya')).size / 1024).toFixed(0)} KiB`);
  row('compressed asset table', `${(sizes.total / 1024).toFixed(1)} KiB`);
  row('compressed script, stylesheet, fonts (< 200 KB)', `${(sizes.shipped / 1000).toFixed(1)} KB`);

  console.log('\nBridge (median over runs; loopback HTTPS; curl as the yardstick in the same run)');
  const bridge = await measureBridge();
  row('round trip, per call (50 batches of 20)', `${bridge.roundTripMs.toFixed(3)} ms`);
  const { large, page } = bridge;
  row('5 MB fetch by curl', `${large.curlMs.toFixed(0)} ms`);
  row('5 MB fetch through the bridge', `${large.fetchMs.toFixed(0)} ms (head after ${large.headMs.toFixed(0)} ms)`);
  judged('ratio', (large.fetchMs / large.curlMs).toFixed(2), '≤ 1.5', large.fetchMs <= 1.5 * large.curlMs);
  row('200 KB page by curl', `${page.curlMs.toFixed(1)} ms`);
  row('200 KB page through the bridge', `${page.fetchMs.toFixed(1)} ms (head after ${page.headMs.toFixed(1)} ms)`);
  judged(
    'bridge minus curl',
    `${(page.fetchMs - page.curlMs).toFixed(1)} ms`,
    '≤ 3 ms',
    page.fetchMs <= page.curlMs + 3,
  );

  console.log('\nOver a session (home page shown, release watcher armed)');
  const sessionSites = await startStandins();
  try {
    const home = await seededHome(sessionSites);
    const idle = await measureIdle(home);
    judged(
      `CPU of the process tree over ${idle.seconds} s idle`,
      `${idle.cpuSeconds.toFixed(2)} s`,
      '≤ 0.5 s',
      idle.cpuSeconds <= 0.5,
    );
    row('wake-ups of the process tree', `${idle.wakeupsPerSecond.toFixed(1)} per second`);
    for (const thread of idle.busiest)
      row(`  ${thread.key}`, `${thread.wakeups} wake-ups, ${thread.cpuSeconds.toFixed(2)} s`);
    const memory = await measureSessionMemory(home);
    row('PSS of the process tree at the first home page', `${memory.firstHomeMiB.toFixed(0)} MiB`);
    row(`PSS back home after ${memory.pages} pages`, `${memory.afterWalkMiB.toFixed(0)} MiB`);
    judged(
      'ratio',
      (memory.afterWalkMiB / memory.firstHomeMiB).toFixed(2),
      '≤ 1.15',
      memory.afterWalkMiB <= 1.15 * memory.firstHomeMiB,
    );
  } finally {
    await sessionSites.close();
  }

  console.log('\nAdapter parsing in Chromium (median of 200; bare parse | parse + reading | ratio, target ≤ 1.5)');
  for (const timing of await measureAdapterParsing(200)) {
    const ratio = (timing.adapterMs / timing.bareMs).toFixed(2);
    row(timing.name, `${timing.bareMs.toFixed(3)} ms | ${timing.adapterMs.toFixed(3)} ms | ${ratio}`);
  }
}

await main();
