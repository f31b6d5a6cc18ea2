// Parse time of each adapter on its saved pages, grown to real size, in Chromium, next to the bare
// parse of the same page.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../e2e/support/browser';
import { buildTestPage } from '../e2e/harness/build-page';
import { startRelay } from '../e2e/harness/relay';
import { trustTestCertificateFlag } from '../e2e/harness/trust';
import type { ParseTiming } from './adapters-page/main';

const PAGE = join(dirname(fileURLToPath(import.meta.url)), 'adapters-page');

export async function measureAdapterParsing(samples: number): Promise<ParseTiming[]> {
  const server = await startRelay(await buildTestPage(PAGE, {}));
  const browser = await launchChromium([trustTestCertificateFlag()]);
  try {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForFunction(() => 'measureParsing' in window);
    return await page.evaluate(
      (count) => (window as unknown as { measureParsing(samples: number): ParseTiming[] }).measureParsing(count),
      samples,
    );
  } finally {
    await browser.close();
    await server.close();
  }
}
