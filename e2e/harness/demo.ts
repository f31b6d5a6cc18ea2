// `make demo`: the test build of the app against the stand-in sites, so the whole app can be
// clicked through without the internet. Closing the window ends the demo.
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { AppWindow, TEST_BINARY } from '../support/app-window';
import { testTls } from '../support/tls';
import { startStandins } from '../standins';

const standins = await startStandins();
const env = { SNL_TEST_CA_FILE: testTls().caFile };

// The sources move to the stand-ins through the app's own local-storage overrides, which it reads
// when its script starts: store them in one driven launch, then start the app on the same data.
const seeding = await AppWindow.launch({ env });
await seeding.execute(
  'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);',
  standins.sourceOverrides,
);
await seeding.close();

console.log('Stand-in sites:');
for (const [name, origin] of Object.entries(standins.origins)) console.log(`  ${name.padEnd(10)} ${origin}`);
console.log('Tutup jendela aplikasi untuk mengakhiri demo.');

const home = seeding.home;
const app = spawn(TEST_BINARY, [], {
  env: {
    ...process.env,
    ...env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
  },
  stdio: 'inherit',
});
const stop = () => app.kill('SIGTERM');
process.once('SIGINT', stop);
process.once('SIGTERM', stop);
await new Promise((done) => app.once('exit', done));
for (const [name, site] of Object.entries(standins.sites))
  console.log(`  ${name.padEnd(10)} ${site.log.length} permintaan`);
await standins.close();
