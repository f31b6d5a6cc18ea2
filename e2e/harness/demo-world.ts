// What `make demo` runs the app against, and its walk test too: the stand-in sites with the demo's
// catalogue laid over them, and a tunnel that takes Kitsu's real address to its stand-in.
import { startStandins, type StandinName, type Standins } from '../standins';
import { demoAnswers } from '../standins/demo-catalogue';
import { startLoopbackTunnel } from '../standins/tunnel';
import { testTls } from '../support/tls';

export interface DemoWorld {
  standins: Standins;
  /** The app's environment: the test CA, and the proxy the host's HTTP client reaches Kitsu through. */
  env: Record<string, string>;
  close(): Promise<void>;
}

export async function startDemoWorld(): Promise<DemoWorld> {
  // The shipped interface knows Filedon by its real name; the test certificate carries it.
  const standins = await startStandins({ filedonName: 'filedon.co' });
  const answers = await demoAnswers(standins.origins);
  for (const [site, entries] of Object.entries(answers) as [StandinName, (typeof answers)['komiku']][])
    for (const [path, answer] of entries) standins.serve(site, path, answer);
  const tunnel = await startLoopbackTunnel(Number(new URL(standins.origins.kitsu).port));
  return {
    standins,
    env: {
      SNL_TEST_CA_FILE: testTls().caFile,
      // The stand-ins' own addresses are on loopback already; everything else goes through the tunnel.
      https_proxy: tunnel.proxy,
      no_proxy: '127.0.0.1,localhost',
    },
    close: async () => {
      await tunnel.close();
      await standins.close();
    },
  };
}
