// `make demo`: the test build of the app against the stand-in sites, so the whole app can be
// clicked through without the internet. Closing the window ends the demo.
import { spawn } from 'node:child_process';
import { AppWindow, homeEnvironment, TEST_BINARY } from '../support/app-window';
import { startDemoWorld } from './demo-world';

/** Lines of a name and a value, the values in one column. */
function aligned(rows: [string, string | number][]): string {
  const width = Math.max(...rows.map(([name]) => name.length));
  return rows.map(([name, value]) => `  ${name.padEnd(width)}  ${value}`).join('\n');
}

const world = await startDemoWorld();
const { standins, env } = world;

// The sources move to the stand-ins through the app's own local-storage overrides, which it reads
// when its script starts: store them in one driven launch, then start the app on the same data.
const seeding = await AppWindow.launch({ env });
await seeding.execute(
  'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);',
  standins.sourceOverrides,
);
await seeding.close();

console.log('Situs tiruan di mesin ini, dipakai sebagai ganti situs aslinya:');
const sites = Object.entries(standins.sites);
console.log(aligned(sites.map(([name, site]) => [name, site.origin])));
console.log('Tutup jendela aplikasi untuk mengakhiri demo.');

const app = spawn(TEST_BINARY, [], {
  env: { ...process.env, ...env, ...homeEnvironment(seeding.home) },
  stdio: 'inherit',
});
const stop = () => app.kill('SIGTERM');
process.once('SIGINT', stop);
process.once('SIGTERM', stop);
await new Promise((done) => app.once('exit', done));
console.log('Permintaan yang dijawab tiap situs tiruan:');
console.log(aligned(sites.map(([name, site]) => [name, site.log.length])));
await world.close();
