import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { chapterId, chapterPages, mangaAnswers, type MangaScenario } from '../standins';
import { appInBrowser } from '../support/app-in-browser';
import { libraryWith, storedLibrary } from '../support/library';

// The stand-ins encode their pictures on first use.
const PICTURES = { timeout: 20_000 };

const app = appInBrowser();
const open = app.open;

function serveManga(scenario: MangaScenario): void {
  for (const [path, answer] of mangaAnswers(app.standins.origins, scenario)) app.standins.serve('komiku', path, answer);
}

describe('manga page', () => {
  it('searches the listing host the way its own form does and closes the search again', async () => {
    const tab = await open('/manga');
    const field = tab.getByRole('searchbox', { name: 'Cari judul komik' });
    await field.fill('frieren');
    await field.press('Enter');
    await tab.waitForURL(`${app.origin}/manga?q=frieren`);
    await tab.getByRole('heading', { name: 'Hasil untuk "frieren"' }).waitFor();
    await expect.poll(() => tab.getByRole('status').textContent()).toMatch(/^\d+ hasil$/);
    expect(await tab.locator('.poster-grid .manga-card').first().innerText()).toContain('Sousou no Frieren');
    expect(app.standins.sites.komikuApi.log).toContain('GET /?s=frieren');

    await tab.getByRole('button', { name: 'Tutup' }).click();
    await tab.waitForURL(`${app.origin}/manga`);
    await tab.getByRole('heading', { name: 'Jelajahi' }).waitFor();
  });

  it('pages through a category with the previous page dimmed, and a new category starts at page 1', async () => {
    const tab = await open('/manga');
    const browse = tab.getByRole('navigation', { name: 'Paginasi' });
    const grid = tab.locator('.paged-grid__items');
    const firstTitle = () => tab.locator('.paged-grid .manga-card .anime-card__title').first().innerText();
    await browse.waitFor();
    expect(await firstTitle()).toBe('Manga 1-1');
    expect(await tab.getByRole('button', { name: /Sebelumnya/ }).isDisabled()).toBe(true);

    app.standins.slow('komikuApi', '/manga/page/', 1500);
    await tab.getByRole('button', { name: /Berikutnya/ }).click();
    await expect.poll(() => grid.getAttribute('aria-busy')).toBe('true');
    expect(await firstTitle()).toBe('Manga 1-1');
    await expect.poll(() => browse.innerText(), { timeout: 10_000 }).toContain('Halaman 2');
    expect(await firstTitle()).toBe('Manga 2-1');
    expect(await tab.getByRole('button', { name: /Sebelumnya/ }).isDisabled()).toBe(false);

    app.standins.slow('komikuApi', '/manga/', 1500);
    await tab.getByRole('group', { name: 'Daftar komik' }).getByRole('button', { name: 'Manhwa' }).click();
    // Another category shows nothing of the old one while it loads.
    await expect.poll(() => tab.locator('.paged-grid .skeleton').count()).toBeGreaterThan(0);
    expect(await tab.locator('.paged-grid .manga-card').count()).toBe(0);
    await expect.poll(firstTitle, { timeout: 10_000 }).toBe('Manhwa 1-1');
    expect(await browse.innerText()).toContain('Halaman 1');
    expect(app.standins.sites.komikuApi.log).toEqual(
      expect.arrayContaining(['GET /manga/', 'GET /manga/page/2/', 'GET /manga/?tipe=manhwa']),
    );
  });

  it('fills the 3:4 box with a wide list cover, cropped from the centre', async () => {
    const tab = await open('/manga');
    const cover = tab.locator('.paged-grid .manga-card img').first();
    await expect
      .poll(() => cover.evaluate((image: HTMLImageElement) => image.complete && image.naturalWidth), PICTURES)
      .toBeGreaterThan(0);
    const look = await cover.evaluate((image: HTMLImageElement) => {
      const box = image.getBoundingClientRect();
      const style = getComputedStyle(image);
      return {
        wide: image.naturalWidth > image.naturalHeight,
        ratio: box.height / box.width,
        fit: style.objectFit,
        position: style.objectPosition,
      };
    });
    expect(look).toEqual({ wide: true, ratio: expect.closeTo(4 / 3, 2), fit: 'cover', position: '50% 50%' });
  });
});

describe('manga detail page', () => {
  const scenario: MangaScenario = {
    id: 'tiga-bab',
    title: 'Tiga Bab',
    chapters: [chapterPages(2), chapterPages(2), chapterPages(2)],
  };

  it('starts at the oldest chapter, offers the newest, counts read chapters and marks through the menu', async () => {
    serveManga(scenario);
    const tab = await open('/manga/tiga-bab', libraryWith({ readChapterIds: [chapterId('tiga-bab', 1)] }));
    await tab.getByRole('heading', { name: 'Tiga Bab', level: 1 }).waitFor();
    expect(await tab.getByRole('link', { name: 'Mulai baca' }).getAttribute('href')).toBe('/read/tiga-bab-chapter-1');
    expect(await tab.getByRole('link', { name: 'Terbaru: Ch 3' }).getAttribute('href')).toBe(
      '/read/tiga-bab-chapter-3',
    );
    const count = tab.locator('.manga-chapters__count');
    expect(await count.innerText()).toBe('1 dari 3 dibaca');

    await tab.getByRole('link', { name: 'Chapter 2', exact: true }).click({ button: 'right' });
    await tab
      .getByRole('dialog', { name: 'Menu Chapter 2' })
      .getByRole('button', { name: 'Tandai sudah dibaca sampai chapter ini (2 chapter)' })
      .click();
    await expect.poll(() => count.innerText()).toBe('2 dari 3 dibaca');

    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).click();
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).waitFor();
    expect((await storedLibrary(tab)).mangaFavorites).toMatchObject([{ mangaId: 'tiga-bab', seenChapterCount: 3 }]);
  });

  it('offers only continuing and the favourite while the newest chapter is the one being read', async () => {
    serveManga(scenario);
    const reading = {
      mangaId: 'tiga-bab',
      title: 'Tiga Bab',
      posterUrl: null,
      chapterId: chapterId('tiga-bab', 3),
      chapterTitle: 'Chapter 3',
      readAt: Date.now(),
      page: 0,
    };
    const tab = await open('/manga/tiga-bab', libraryWith({ reading: [reading] }));
    await tab.getByRole('link', { name: 'Lanjut Ch 3' }).waitFor();
    expect(await tab.locator('.manga-hero__actions > *').allInnerTexts()).toEqual(['Lanjut Ch 3', 'Tambah ke Favorit']);
  });
});

describe('reader in the browser', () => {
  const long: MangaScenario = {
    id: 'kunci',
    title: 'Kunci',
    chapters: [chapterPages(3), chapterPages(9), chapterPages(3)],
  };
  const mainArea = (tab: Page) => tab.locator('main');
  const scrollTop = (tab: Page) => mainArea(tab).evaluate((area) => Math.round(area.scrollTop));
  /** Where page `index` sits against the main area's top edge. */
  const pageOffset = (tab: Page, index: number) =>
    tab.evaluate((at) => {
      const area = document.querySelector('main')?.getBoundingClientRect().top ?? 0;
      const page = document.querySelectorAll('.reader-page')[at]?.getBoundingClientRect().top ?? NaN;
      // Within a pixel counts as there.
      return Math.abs(page - area) <= 1 ? 0 : Math.round(page - area);
    }, index);

  it('moves by screens and to either end with the keys, and fetches the next chapter from the last third', async () => {
    serveManga(long);
    const tab = await open(`/read/${chapterId('kunci', 2)}`);
    await tab.getByRole('heading', { name: 'Chapter 2', level: 1 }).waitFor();
    await expect
      .poll(
        () => tab.getByRole('img', { name: 'Halaman 2' }).evaluate((image: HTMLImageElement) => image.naturalWidth),
        PICTURES,
      )
      .toBeGreaterThan(0);
    const next = `GET /${chapterId('kunci', 3)}/`;
    expect(app.standins.sites.komiku.log).not.toContain(next);

    const screen = await mainArea(tab).evaluate((area) => area.clientHeight);
    await tab.keyboard.press('PageDown');
    await expect.poll(() => scrollTop(tab)).toBe(Math.round(screen * 0.9));
    await tab.keyboard.press('Shift+Space');
    await expect.poll(() => scrollTop(tab)).toBe(0);

    await tab.keyboard.press('End');
    await expect.poll(() => pageOffset(tab, 8)).toBe(0);
    await expect.poll(() => app.standins.sites.komiku.log).toContain(next);
    await tab.keyboard.press('Home');
    await expect.poll(() => pageOffset(tab, 0)).toBe(0);

    await tab.keyboard.press(']');
    await tab.waitForURL(`${app.origin}/read/${chapterId('kunci', 3)}`);
    await tab.getByText('Ini chapter terbaru.').waitFor();
    await tab.keyboard.press('ArrowLeft');
    await tab.waitForURL(`${app.origin}/read/${chapterId('kunci', 2)}`);
  });
});
