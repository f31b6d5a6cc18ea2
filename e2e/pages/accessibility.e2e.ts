import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { appInBrowser } from '../support/app-in-browser';

const app = appInBrowser();
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

interface Violation {
  id: string;
  impact: string | null;
  help: string;
  nodes: { target: string[] }[];
}

/** What axe-core finds on the page as it stands, serious and critical only, one line each. */
async function seriousViolations(tab: Page): Promise<string[]> {
  await tab.addScriptTag({ content: AXE });
  const violations = await tab.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(): Promise<{ violations: Violation[] }> } }).axe;
    return (await axe.run()).violations;
  });
  return violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map(
      (violation) =>
        `${violation.id} (${violation.help}): ${violation.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    );
}

// Each page with the data the stand-ins serve, and what shows it has drawn.
const PAGES: [path: string, drawn: string][] = [
  ['/', 'Top 10 anime baru'],
  ['/?q=frieren', 'Hasil untuk "frieren"'],
  ['/anime/ksatria-senja-sub-indo', 'Ksatria Senja'],
  ['/watch/ksatria-senja-sub-indo-episode-3', 'Episode'],
  ['/movie/kimi-no-na-wa', 'Kimi no Na wa'],
  ['/schedule', 'Jadwal rilis'],
  ['/genres/action', 'Action'],
  ['/history', 'Riwayat'],
  ['/favorites', 'Favorit'],
  ['/manga', 'Komik'],
  ['/manga/one-piece', 'One Piece'],
  ['/read/one-piece-chapter-1', 'Chapter'],
  ['/settings', 'Pengaturan'],
];

describe('every page read by axe-core', () => {
  it.each(PAGES)('%s has no serious or critical accessibility violation', async (path, drawn) => {
    const tab = await app.open(path);
    await tab.getByRole('heading', { name: drawn }).first().waitFor();
    await tab.waitForLoadState('networkidle');
    expect(await seriousViolations(tab)).toEqual([]);
  });
});

describe('the key list read by axe-core', () => {
  it('has no serious or critical accessibility violation over the reader', async () => {
    const tab = await app.open('/read/one-piece-chapter-1');
    await tab.getByRole('heading', { name: 'Chapter' }).first().waitFor();
    await tab.keyboard.press('?');
    await tab.getByRole('dialog', { name: 'Tombol pintasan' }).waitFor();
    expect(await seriousViolations(tab)).toEqual([]);
  });
});
