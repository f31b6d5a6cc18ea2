import type { Browser } from 'playwright-core';
import { launchChromium } from '../support/browser';
import { buildTestPage } from './build-page';
import { startStandins, type Standins } from '../standins';
import { startRelay, type Relay } from './relay';
import { trustTestCertificateFlag } from './trust';

export interface BrowserHarness {
  standins: Standins;
  relay: Relay;
  browser: Browser;
  close(): Promise<void>;
}

/**
 * A test page built from `root` with the stand-ins' addresses, served by the relay, and a
 * Chromium that trusts the test certificate. `configFile` builds it with the app's own settings.
 */
export async function startBrowserHarness(root: string, configFile: string | false = false): Promise<BrowserHarness> {
  const standins = await startStandins();
  const built = await buildTestPage(root, standins.buildEnv, configFile);
  const [relay, browser] = await Promise.all([startRelay(built), launchChromium([trustTestCertificateFlag()])]);
  return {
    standins,
    relay,
    browser,
    close: async () => {
      await browser.close();
      await relay.close();
      await standins.close();
    },
  };
}
