import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { OUTPUT_DIR } from '../support/app-window';
import { launchChromium } from '../support/browser';
import { distinctColours } from '../support/png';
import { serveStatic, type StaticServer } from '../support/static-server';
import { ShellPage } from './shell-page';

const WIDE = 1100;
const NARROW = 500;

let browser: Browser;
let server: StaticServer;
let shell: ShellPage | undefined;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchChromium(), serveStatic()]);
  mkdirSync(OUTPUT_DIR, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});
afterEach(async () => {
  await shell?.close();
  shell = undefined;
});

async function open(path: string, width = WIDE): Promise<ShellPage> {
  shell = await ShellPage.open(browser, server.origin, width);
  await shell.goto(path);
  return shell;
}

describe('routes', () => {
  it('turns /search?q=naruto into /?q=naruto in place of the history entry', async () => {
    const tab = await open('/');
    const entries = await tab.historyLength();
    await tab.goto('/search?q=naruto');
    await tab.heading('Anime').waitFor();
    expect(await tab.path()).toBe('/?q=naruto');
    // One entry for the load itself, none for the redirect.
    expect(await tab.historyLength()).toBe(entries + 1);
  });

  it.each(['/unknown', '/anime/x/extra'])('draws nothing for %s', async (path) => {
    const tab = await open(path);
    expect(await tab.page.locator('#root').evaluate((root) => root.childElementCount)).toBe(0);
    const background = await tab.page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    expect(background).toBe('rgb(13, 17, 23)');
  });

  it.each([
    ['/anime/one-piece', 'Anime'],
    ['/read/one-piece-chapter-1', 'Komik'],
  ])('marks the right side-navigation item on %s', async (path, label) => {
    const tab = await open(path);
    const current = tab.mainNavigation().locator('[aria-current="page"]');
    expect(await current.allInnerTexts()).toEqual([label]);
  });
});

describe('layouts', () => {
  it(`shows the side navigation at ${WIDE} px`, async () => {
    const tab = await open('/');
    expect(await tab.page.locator('aside').isVisible()).toBe(true);
    expect(await tab.page.locator('.top-bar, .bottom-bar').count()).toBe(0);
    expect(await tab.page.getByText('Versi 0.4.0').isVisible()).toBe(true);
    // Barlow is in use, not the fallback.
    expect(await tab.page.evaluate(() => document.fonts.check('700 28px Barlow'))).toBe(true);
    const shot = await tab.page.screenshot({ path: join(OUTPUT_DIR, 'shell-wide.png') });
    expect(distinctColours(shot)).toBeGreaterThan(16);
  });

  it(`shows the top and bottom bars at ${NARROW} px, with the disc under the current item`, async () => {
    const tab = await open('/manga', NARROW);
    expect(await tab.page.locator('aside').count()).toBe(0);
    expect(await tab.page.getByRole('banner').isVisible()).toBe(true);
    expect(await tab.page.getByRole('link', { name: 'Pengaturan' }).isVisible()).toBe(true);
    const bottom = tab.mainNavigation();
    expect(await bottom.getByRole('link').allInnerTexts()).toEqual(['Anime', 'Komik', 'Jadwal', 'Riwayat', 'Favorit']);
    await tab.frames(30);
    const disc = await tab.page.locator('.bottom-indicator-disc').boundingBox();
    const item = await bottom.getByRole('link', { name: 'Komik' }).boundingBox();
    expect(disc && item && Math.abs(disc.x + disc.width / 2 - (item.x + item.width / 2))).toBeLessThan(1);
    await tab.page.screenshot({ path: join(OUTPUT_DIR, 'shell-narrow.png') });
  });

  it('shrinks the disc away on the settings page', async () => {
    const tab = await open('/', NARROW);
    await tab.page.getByRole('link', { name: 'Pengaturan' }).click();
    await tab.heading('Pengaturan').waitFor();
    await tab.page.waitForFunction(() => {
      const disc = document.querySelector<HTMLElement>('.bottom-indicator-disc');
      return disc?.style.transform.includes('scale(0, 0)');
    });
    expect(await tab.mainNavigation().locator('[aria-current]').count()).toBe(0);
    await tab.page.screenshot({ path: join(OUTPUT_DIR, 'shell-narrow-settings.png') });
  });
});

describe('page transitions and scroll memory', () => {
  it('fades between navigation pages, slides from the right into a detail page and from the left back', async () => {
    const tab = await open('/');
    expect(await tab.pageClass()).toBe('page-container');
    await tab.mainNavigation().getByRole('link', { name: 'Komik' }).click();
    await tab.heading('Komik').waitFor();
    expect(await tab.pageClass()).toBe('page-container page-fade');
    expect(await tab.openPath('/manga/one-piece')).toBe(true);
    await tab.mangaDetail().waitFor();
    expect(await tab.pageClass()).toBe('page-container page-from-right');
    await tab.page.goBack();
    await tab.heading('Komik').waitFor();
    expect(await tab.pageClass()).toBe('page-container page-from-left');
  });

  it('restores the offset of a page whose content arrives a few frames late', async () => {
    const tab = await open('/');
    // Stand-in for a page list that arrives after its heading: tall content three frames later.
    await tab.page.evaluate(() => {
      const grow = () => {
        const page = document.querySelector('.page-container');
        if (!page || page.querySelector('.late') || location.pathname !== '/') return;
        const addLate = (frames: number) => {
          if (frames > 0) {
            requestAnimationFrame(() => addLate(frames - 1));
            return;
          }
          const late = document.createElement('div');
          late.className = 'late';
          late.style.height = '6000px';
          page.append(late);
        };
        addLate(3);
      };
      new MutationObserver(grow).observe(document.body, { childList: true, subtree: true });
      grow();
    });
    await tab.page.locator('.late').waitFor({ state: 'attached' });
    await tab.page.locator('main').evaluate((main) => main.scrollTo(0, 3000));
    await tab.page.waitForFunction(() => document.querySelector('main')?.scrollTop === 3000);
    await tab.frames(2);

    expect(await tab.openPath('/anime/one-piece')).toBe(true);
    await tab.page.waitForURL('**/anime/one-piece');
    expect(await tab.mainScrollTop()).toBe(0);

    await tab.page.goBack();
    await tab.heading('Anime').waitFor();
    await tab.page.waitForFunction(() => document.querySelector('main')?.scrollTop === 3000, undefined, {
      timeout: 5000,
    });
  });
});

describe('ways back', () => {
  it('steps back with Alt+← and forward with Alt+→, never back out of the app', async () => {
    const tab = await open('/');
    const entries = await tab.historyLength();
    expect(await tab.openPath('/anime/one-piece')).toBe(true);
    await tab.page.waitForURL('**/anime/one-piece');
    await tab.page.keyboard.press('Alt+ArrowLeft');
    await tab.heading('Anime').waitFor();
    expect(await tab.pageClass()).toBe('page-container page-from-left');
    await tab.page.keyboard.press('Alt+ArrowRight');
    await tab.page.waitForURL('**/anime/one-piece');

    await tab.goto('/manga');
    await tab.page.keyboard.press('Alt+ArrowLeft');
    await tab.frames(5);
    expect(await tab.path()).toBe('/manga');
    expect(await tab.historyLength()).toBe(entries + 2);
  });

  it('a narrow title page has a back button, to the page before or else to its list', async () => {
    const tab = await open('/manga', NARROW);
    expect(await tab.page.getByRole('button', { name: 'Kembali' }).count()).toBe(0);
    expect(await tab.openPath('/manga/one-piece')).toBe(true);
    await tab.page.getByRole('button', { name: 'Kembali' }).click();
    await tab.heading('Komik').waitFor();
    expect(await tab.pageClass()).toBe('page-container page-from-left');

    await tab.goto('/anime/one-piece');
    await tab.page.getByRole('button', { name: 'Kembali' }).click();
    await tab.heading('Anime').waitFor();
    expect(await tab.path()).toBe('/');
    await tab.page.screenshot({ path: join(OUTPUT_DIR, 'shell-narrow-back.png') });
  });
});

describe('touch gestures in a narrow window', () => {
  const middle = { x: NARROW / 2, y: 400 };
  const leftwards = (start: { x: number; y: number }) => ({ x: start.x - 80, y: start.y + 4 });

  it('a swipe of 80 px to the left on /manga opens /schedule, sliding in from the right', async () => {
    const tab = await open('/manga', NARROW);
    await tab.drag(middle, leftwards(middle));
    await tab.heading('Jadwal rilis').waitFor();
    expect(await tab.path()).toBe('/schedule');
    expect(await tab.pageClass()).toBe('page-container page-from-right');
  });

  it.each([
    ['on the last bottom-bar page', '/favorites', middle],
    ['from 20 px off the right edge', '/manga', { x: NARROW - 20, y: 400 }],
    ['on a detail page', '/manga/one-piece', middle],
  ])('does nothing %s', async (_, path, start) => {
    const tab = await open(path, NARROW);
    await tab.drag(start, leftwards(start));
    await tab.frames(5);
    expect(await tab.path()).toBe(path);
  });

  it('leaves a swipe on a sideways-scrolling row to the row', async () => {
    const tab = await open('/manga', NARROW);
    await tab.page.locator('.page-container').evaluate((page) => {
      const row = document.createElement('div');
      row.className = 'scroll-row';
      row.dataset.testid = 'row';
      for (let card = 0; card < 12; card += 1) {
        const item = document.createElement('div');
        item.style.cssText = 'flex: none; width: 150px; height: 200px; background: #151b25';
        row.append(item);
      }
      page.append(row);
    });
    const box = await tab.page.getByTestId('row').boundingBox();
    if (!box) throw new Error('row not drawn');
    const start = { x: NARROW / 2, y: box.y + 100 };
    await tab.drag(start, leftwards(start));
    await tab.frames(5);
    expect(await tab.path()).toBe('/manga');
  });

  it('a pull of 150 px refreshes with the spinner shown for at least 600 ms; 120 px does not', async () => {
    const tab = await open('/', NARROW);
    const status = tab.page.getByRole('status', { name: 'Menyegarkan' });

    await tab.drag({ x: 200, y: 150 }, { x: 200, y: 270 });
    await tab.frames(5);
    expect(await status.count()).toBe(0);

    await tab.drag({ x: 200, y: 150 }, { x: 200, y: 300 });
    const shownAt = Date.now();
    await status.waitFor();
    await status.waitFor({ state: 'detached' });
    expect(Date.now() - shownAt).toBeGreaterThanOrEqual(590);
  });
});

describe('host requests', () => {
  it('opens valid paths through __snlOpenPath and refuses the rest', async () => {
    const tab = await open('/');
    const entries = await tab.historyLength();
    for (const path of ['//host/x', 'anime/x', '/anime/x?y=1', '/anime/%20']) {
      expect(await tab.openPath(path)).toBe(false);
    }
    expect(await tab.path()).toBe('/');
    expect(await tab.openPath('/manga/one-piece')).toBe(true);
    await tab.mangaDetail().waitFor();
    expect(await tab.historyLength()).toBe(entries + 1);
  });
});

describe('failure screen', () => {
  it('replaces the window on a drawing failure and loads / afresh from its button', async () => {
    const tab = await open('/manga');
    // The shell reads the window width while drawing; make that throw on the next navigation.
    await tab.page.evaluate(() => {
      window.matchMedia = () => {
        throw new Error('drawing failed');
      };
    });
    await tab.openPath('/schedule');
    const alert = tab.page.getByRole('alert');
    await alert.waitFor();
    expect(await alert.innerText()).toContain('Terjadi kesalahan');
    expect(await tab.page.locator('aside').count()).toBe(0);
    await tab.page.screenshot({ path: join(OUTPUT_DIR, 'shell-failure.png') });

    await tab.page.getByRole('button', { name: 'Kembali ke beranda' }).click();
    await tab.heading('Anime').waitFor();
    expect(await tab.path()).toBe('/');
    expect(await tab.page.getByRole('alert').count()).toBe(0);
  });
});
