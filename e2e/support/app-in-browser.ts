import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll } from 'vitest';
import type { Standins } from '../standins';
import { startBrowserHarness, type BrowserHarness } from '../harness/browser-harness';

const HERE = dirname(fileURLToPath(import.meta.url));
const PAGES_HARNESS = join(HERE, '../pages/harness');
const APP_CONFIG = join(HERE, '../../vite.config.ts');

export interface AppInBrowser {
  readonly standins: Standins;
  /** Where the relay serves the app; page addresses are relative to it. */
  readonly origin: string;
  /** Opens the app on `path` in a new tab, with the given library already stored. */
  open(path: string, library?: unknown): Promise<Page>;
}

/**
 * The app built against the stand-ins and shown in Chromium, started once for the calling test
 * file; each test gets a fresh tab and stand-ins restored to their usual answers.
 */
export function appInBrowser(): AppInBrowser {
  let harness: BrowserHarness | undefined;
  let page: Page | undefined;
  const started = (): BrowserHarness => {
    if (!harness) throw new Error('the browser harness has not started');
    return harness;
  };

  beforeAll(async () => {
    harness = await startBrowserHarness(PAGES_HARNESS, APP_CONFIG);
  }, 120_000);
  afterAll(() => harness?.close());
  afterEach(async () => {
    harness?.standins.restore();
    await page?.close();
  });

  return {
    get standins() {
      return started().standins;
    },
    get origin() {
      return started().relay.origin;
    },
    async open(path, library) {
      const { browser, relay } = started();
      page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
      if (library !== undefined) {
        await page.addInitScript((text) => localStorage.setItem('nontaru:library', text), JSON.stringify(library));
      }
      await page.goto(relay.origin + path);
      return page;
    },
  };
}
