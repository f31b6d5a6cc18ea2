import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ReaderPage } from '../page-models/reader';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow } from '../support/app-window';
import { chapterId, chapterPages, mangaAnswers, startStandins, type MangaScenario, type Standins } from '../standins';

const manga: MangaScenario = {
  id: 'kereta',
  title: 'Kereta',
  type: 'Manga',
  chapters: [chapterPages(5), chapterPages(3)],
};
const manhwa: MangaScenario = { id: 'tangga', title: 'Tangga', type: 'Manhwa', chapters: [chapterPages(4)] };

const ARROW_LEFT = '\uE012';
const ARROW_RIGHT = '\uE014';
const END_KEY = '\uE010';
// The stand-ins encode their pictures on first use.
const PICTURES_MS = 30_000;
const WIDE = { width: 1100, height: 700 };
const NARROW = { width: 500, height: 900 };

let standins: Standins;
let app: AppWindow;

beforeAll(async () => {
  standins = await startStandins();
  for (const scenario of [manga, manhwa]) {
    for (const [path, answer] of mangaAnswers(standins.origins, scenario)) standins.serve('komiku', path, answer);
  }
  app = await AppWindow.launch();
  await new StoredLibrary(app).pointAt(standins);
}, 120_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

async function open(path: string, size = WIDE) {
  await app.setWindowRect(size);
  await new Shell(app).load(path);
  await app.waitFor(`innerWidth <= ${size.width}`);
  return { reader: new ReaderPage(app), library: new StoredLibrary(app) };
}

async function shoot(reader: ReaderPage, name: string, shown: number[]): Promise<void> {
  for (const [size, rect] of [
    ['wide', WIDE],
    ['narrow', NARROW],
  ] as const) {
    await app.setWindowRect(rect);
    await app.waitFor(`innerWidth <= ${rect.width}`);
    await reader.waitForDecoded(shown, PICTURES_MS);
    await app.screenshot(`reader-${name}-${size}`);
  }
}

describe('the reading modes in the real window', () => {
  it('opens a "Manga" title a page at a time right to left: ArrowLeft goes on, and the last page on to the next chapter', async () => {
    const { reader, library } = await open(`/read/${chapterId('kereta', 1)}`);
    await reader.waitForMode('Kanan ke kiri', PICTURES_MS);
    await reader.waitForShown([0], PICTURES_MS);
    expect(await reader.overlay()).toBe('1 / 5Chapter 1');

    await app.pressKeys(ARROW_LEFT);
    await reader.waitForShown([1], PICTURES_MS);
    expect(await reader.overlay()).toBe('2 / 5Chapter 1');
    await library.waitForReadingPage(1);
    await app.pressKeys(ARROW_RIGHT);
    await reader.waitForShown([0], PICTURES_MS);
    await shoot(reader, 'paged-rtl', [0]);

    await app.pressKeys(END_KEY);
    await reader.waitForShown([4], PICTURES_MS);
    await app.pressKeys(ARROW_LEFT);
    await new Shell(app).waitForPath(`/read/${chapterId('kereta', 2)}`);
    await reader.waitForShown([0], PICTURES_MS);
  });

  it('turns right to left with a click on a side third, and zooms with a double click and Ctrl+wheel', async () => {
    const { reader } = await open(`/read/${chapterId('kereta', 2)}`);
    await reader.waitForShown([0], PICTURES_MS);
    await reader.clickAcross(0.1);
    await reader.waitForShown([1], PICTURES_MS);
    await reader.clickAcross(0.9);
    await reader.waitForShown([0], PICTURES_MS);

    // A double click on a side zooms instead of turning twice.
    await reader.clickAcross(0.1, 2);
    await reader.waitForZoom(2, PICTURES_MS);
    await reader.clickAcross(0.5, 2);
    await reader.waitForZoom(1, PICTURES_MS);
    expect((await reader.shownPages()).map((page) => page.index)).toEqual([0]);
    await reader.ctrlWheelUp();
    await reader.waitForZoom(1.25, PICTURES_MS);
    await app.pressKeys(ARROW_LEFT);
    await reader.waitForShown([1], PICTURES_MS);
    expect(await reader.zoom()).toBe(1);
  });

  it('opens a "Manhwa" title as one long strip', async () => {
    const { reader } = await open(`/read/${chapterId('tangga', 1)}`);
    await reader.waitForMode('Gulir panjang', PICTURES_MS);
    await reader.waitForDecoded([0, 1], PICTURES_MS);
    const shown = await reader.shownPages();
    expect(shown.map((page) => page.index)).toEqual([0, 1, 2, 3]);
    expect(new Set(shown.map((page) => page.left)).size).toBe(1);
    const tops = shown.map((page) => page.top);
    expect(tops).toEqual([...tops].sort((a, b) => a - b));
    expect(new Set(tops).size).toBe(4);
    await shoot(reader, 'strip', [0, 1]);
  });

  it('keeps a mode chosen for one title over a restart, turning pages its way', async () => {
    let { reader } = await open(`/read/${chapterId('kereta', 1)}`);
    await reader.waitForMode('Kanan ke kiri', PICTURES_MS);
    await reader.chooseMode('Kiri ke kanan');
    await reader.waitForMode('Kiri ke kanan', PICTURES_MS);

    app = await app.restart();
    ({ reader } = await open(`/read/${chapterId('kereta', 1)}`));
    await reader.waitForMode('Kiri ke kanan', PICTURES_MS);
    await reader.waitForShown([0], PICTURES_MS);
    await app.pressKeys(ARROW_RIGHT);
    await reader.waitForShown([1], PICTURES_MS);
    await shoot(reader, 'paged-ltr', [1]);

    ({ reader } = await open(`/read/${chapterId('tangga', 1)}`));
    await reader.waitForMode('Gulir panjang', PICTURES_MS);
  });

  it('shows a spread as two pages side by side on a wide window, and one on a narrow one', async () => {
    let { reader } = await open(`/read/${chapterId('kereta', 1)}`);
    await reader.chooseMode('Dua halaman');
    await reader.waitForShown([0, 1], PICTURES_MS);
    const [first, second] = await reader.shownPages();
    // Read right to left: the first page of the pair stands on the right.
    expect(first?.top).toBe(second?.top);
    expect((first?.left ?? 0) - (second?.left ?? 0)).toBeGreaterThan(0);
    expect(await reader.overlay()).toBe('1–2 / 5Chapter 1');
    await app.screenshot('reader-spread-wide');

    ({ reader } = await open(`/read/${chapterId('kereta', 1)}`, NARROW));
    await reader.waitForShown([0], PICTURES_MS);
    await app.screenshot('reader-spread-narrow');
    await app.pressKeys(ARROW_LEFT);
    await reader.waitForShown([1], PICTURES_MS);
  });
});
