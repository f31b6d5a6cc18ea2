import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import {
  chapterId,
  chapterPages,
  mangaAnswers,
  pagePicturePath,
  startStandins,
  type MangaScenario,
  type Standins,
} from '../standins';

const book: MangaScenario = {
  id: 'jendela',
  title: 'Jendela',
  chapters: [chapterPages(8), chapterPages(6, [2, 3]), chapterPages(3)],
};

let standins: Standins;
let app: AppWindow;

beforeAll(async () => {
  standins = await startStandins();
  serveBook();
  app = await AppWindow.launch();
  // Point the app at the stand-ins the way a moved source would: stored overrides.
  await app.execute(
    'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
    standins.sourceOverrides,
  );
}, 120_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

function serveBook(): void {
  for (const [path, answer] of mangaAnswers(standins.origins, book)) standins.serve('komiku', path, answer);
}

async function open(path: string): Promise<void> {
  await app.navigate(`app://localhost${path}`);
  await app.waitForLoad();
}

const PAGE = (index: number) => `document.querySelectorAll(".reader-page")[${index}]`;
const DECODED = (index: number) => `(${PAGE(index)}?.querySelector("img")?.naturalWidth ?? 0) > 0`;
const AT_TOP = (index: number) =>
  `Math.abs(${PAGE(index)}.getBoundingClientRect().top - document.querySelector("main").getBoundingClientRect().top) <= 1`;
const END_KEY = '\uE010';
const SAVED_PAGE = 'JSON.parse(localStorage.getItem("nontaru:library")).reading[0]?.page';
// The stand-ins encode their pictures on first use.
const PICTURES_MS = 30_000;

describe('the reader in the real window', () => {
  it('decodes JPEG, PNG and WebP pages, reopens at the sixth page after a restart, and the last page saves 0', async () => {
    const chapter = `/read/${chapterId('jendela', 1)}`;
    await open(chapter);
    await app.waitFor(`${DECODED(0)} && ${DECODED(1)}`, PICTURES_MS);
    await app.execute(`${PAGE(5)}.scrollIntoView()`);
    // Pictures above it load as they near the view and push it down; settle, then come back to it.
    await app.waitFor([0, 1, 2, 3, 4, 5].map(DECODED).join(' && '), PICTURES_MS);
    await app.execute(`${PAGE(5)}.scrollIntoView()`);
    await app.waitFor(`${SAVED_PAGE} === 5`);
    const sizes = await app.execute<[number, number][]>(
      'return [...document.querySelectorAll(".reader-page img")].slice(0, 3).map((image) => [image.naturalWidth, image.naturalHeight])',
    );
    expect(sizes).toEqual([
      [720, 1040],
      [720, 1040],
      [720, 1040],
    ]);

    app = await app.restart();
    await open(chapter);
    await app.waitFor(`${PAGE(5)} && ${DECODED(5)} && ${AT_TOP(5)}`, PICTURES_MS);
    expect(await app.execute<number>(`return ${SAVED_PAGE}`)).toBe(5);

    // A key, as a reader would: a scripted scroll does not release the reopened page's hold, which
    // pulls the strip back to the sixth page whenever a picture above it loads.
    await app.pressKeys(END_KEY);
    await app.waitFor(`${SAVED_PAGE} === 0`);
  });

  it('takes a failing mirror picture from the main host, and one failing on both comes with "Coba lagi"', async () => {
    const id = chapterId('jendela', 2);
    const third = pagePicturePath(id, 2, 'webp');
    const fourth = pagePicturePath(id, 3, 'jpg');
    standins.fail('komikuMirror', third, 404);
    standins.fail('komikuMirror', fourth, 404);
    standins.fail('komiku', fourth, 503);
    try {
      await open(`/read/${id}`);
      await app.waitFor(PAGE(3));
      await app.execute(`${PAGE(3)}.scrollIntoView()`);
      await app.waitFor(`${DECODED(2)} && document.body.textContent.includes("Halaman 4 gagal dimuat.")`, PICTURES_MS);
      expect(await app.execute<string>(`return ${PAGE(2)}.querySelector("img").src`)).toBe(
        standins.origins.komiku + third,
      );
      expect(standins.sites.komikuMirror.log).toContain(`GET ${third}`);
      await app.execute(`${PAGE(3)}.scrollIntoView({ block: "center" })`);
      await app.screenshot('reader-page-failed');
      expect(await app.execute<boolean>('return document.body.textContent.includes("Halaman 3 gagal dimuat.")')).toBe(
        false,
      );
    } finally {
      standins.restore();
      serveBook();
    }
    await app.click('xpath', "(//div[contains(@class,'reader-page')])[4]//button[normalize-space()='Coba lagi']");
    await app.waitFor(DECODED(3), PICTURES_MS);
  });

  it('shows "Ini chapter terbaru." on the newest chapter, and leaving the reader locks zoom again', async () => {
    await open(`/read/${chapterId('jendela', 3)}`);
    await app.waitFor('document.body.textContent.includes("Ini chapter terbaru.")');
    await app.execute('document.querySelector(".reader__foot").scrollIntoView({ block: "end" })');
    await app.waitForPictures(PICTURES_MS);
    await app.screenshot('reader-newest');
    const viewport = 'document.querySelector("meta[name=viewport]").content';
    expect(await app.execute<string>(`return ${viewport}`)).toBe(
      'width=device-width, initial-scale=1.0, viewport-fit=cover',
    );
    const inactive = await app.execute<string[]>(
      'return [...document.querySelectorAll(".chapter-nav__inactive")].map((button) => button.textContent.trim())',
    );
    expect(inactive).toEqual(['Berikutnya', 'Berikutnya']);

    await app.click('css selector', '.chapter-nav a[aria-label="Daftar chapter"]');
    await app.waitFor('location.pathname === "/manga/jendela" && document.querySelector(".title-hero__title")');
    expect(await app.execute<string>(`return ${viewport}`)).toBe(
      'width=device-width, initial-scale=1.0, viewport-fit=cover, maximum-scale=1, user-scalable=no',
    );
  });
});

describe('the manga pages in the real window', () => {
  it('shows the manga page, a detail page and the reader, wide and narrow', async () => {
    const shots: [string, string, string][] = [
      ['manga', '/manga', '.paged-grid .manga-card img'],
      ['manga-detail', '/manga/jendela', '.detail-list__count'],
      ['reader', `/read/${chapterId('jendela', 1)}`, '.reader-page img'],
    ];
    for (const [name, path, ready] of shots) {
      for (const [size, width, height] of [
        ['wide', 1100, 700],
        ['narrow', 500, 900],
      ] as const) {
        await app.setWindowRect({ width, height });
        await open(path);
        await app.waitFor(`innerWidth <= ${width} && document.querySelector(${JSON.stringify(ready)})`);
        await app.waitForPictures(PICTURES_MS);
        await app.screenshot(`${name}-${size}`);
      }
    }
  });
});
