import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { MangaBrowsePage } from '../page-models/manga-browse';
import { MangaDetailPage } from '../page-models/manga-detail';
import { ReaderPage } from '../page-models/reader';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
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
  await new StoredLibrary(app).pointAt(standins);
}, 120_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

function serveBook(): void {
  for (const [path, answer] of mangaAnswers(standins.origins, book)) standins.serve('komiku', path, answer);
}

/** Opens a path as a fresh document and gives the models of the window now open. */
async function open(path: string) {
  await new Shell(app).load(path);
  return { reader: new ReaderPage(app), library: new StoredLibrary(app) };
}

const END_KEY = '\uE010';
// The stand-ins encode their pictures on first use.
const PICTURES_MS = 30_000;

describe('the reader in the real window', () => {
  it('decodes JPEG, PNG and WebP pages, reopens at the sixth page after a restart, and the last page saves 0', async () => {
    const chapter = `/read/${chapterId('jendela', 1)}`;
    let { reader, library } = await open(chapter);
    await reader.waitForDecoded([0, 1], PICTURES_MS);
    await reader.scrollTo(5);
    // Pictures above it load as they near the view and push it down; settle, then come back to it.
    await reader.waitForDecoded([0, 1, 2, 3, 4, 5], PICTURES_MS);
    await reader.scrollTo(5);
    await library.waitForReadingPage(5);
    expect(await reader.pictureSizes(3)).toEqual([
      [720, 1040],
      [720, 1040],
      [720, 1040],
    ]);

    app = await app.restart();
    ({ reader, library } = await open(chapter));
    await reader.waitForAtTop(5, PICTURES_MS);
    expect(await library.readingPage()).toBe(5);

    // A key, as a reader would: a scripted scroll does not release the reopened page's hold, which
    // pulls the strip back to the sixth page whenever a picture above it loads.
    await app.pressKeys(END_KEY);
    await library.waitForReadingPage(0);
  });

  it('takes a failing mirror picture from the main host, and one failing on both comes with "Coba lagi"', async () => {
    const id = chapterId('jendela', 2);
    const third = pagePicturePath(id, 2, 'webp');
    const fourth = pagePicturePath(id, 3, 'jpg');
    standins.fail('komikuMirror', third, 404);
    standins.fail('komikuMirror', fourth, 404);
    standins.fail('komiku', fourth, 503);
    const { reader } = await open(`/read/${id}`);
    try {
      await reader.page(3).waitFor({ state: 'attached' });
      await reader.scrollTo(3);
      await reader.waitForDecoded([2], PICTURES_MS);
      await reader.failure(4).waitFor({ timeoutMs: PICTURES_MS });
      expect(await reader.pictureAddress(2)).toBe(standins.origins.komiku + third);
      expect(standins.sites.komikuMirror.log).toContain(`GET ${third}`);
      await reader.scrollTo(3, 'center');
      await app.screenshot('reader-page-failed');
      expect(await reader.failure(3).count()).toBe(0);
    } finally {
      standins.restore();
      serveBook();
    }
    await reader.retry(3);
    await reader.waitForDecoded([3], PICTURES_MS);
  });
});

describe('the reader at the newest chapter', () => {
  it('shows "Ini chapter terbaru." on the newest chapter, and leaving the reader locks zoom again', async () => {
    const { reader } = await open(`/read/${chapterId('jendela', 3)}`);
    await reader.newestNote().waitFor();
    await reader.scrollToFoot();
    await app.waitForPictures(PICTURES_MS);
    await app.screenshot('reader-newest');
    expect(await reader.viewport()).toBe('width=device-width, initial-scale=1.0, viewport-fit=cover');
    expect(await reader.inactiveChapterButtons()).toEqual(['Berikutnya', 'Berikutnya']);

    await reader.openChapterList();
    const shell = new Shell(app);
    await shell.waitForPath('/manga/jendela');
    await new MangaDetailPage(app).waitForTitle();
    expect(await reader.viewport()).toBe(
      'width=device-width, initial-scale=1.0, viewport-fit=cover, maximum-scale=1, user-scalable=no',
    );
  });
});

describe('the manga pages in the real window', () => {
  it('shows the manga page, a detail page and the reader, wide and narrow', async () => {
    const shots: [string, string, () => Promise<void>][] = [
      ['manga', '/manga', () => new MangaBrowsePage(app).waitForCovers()],
      ['manga-detail', '/manga/jendela', () => new MangaDetailPage(app).waitForChapters()],
      ['reader', `/read/${chapterId('jendela', 1)}`, () => new ReaderPage(app).page(0).getByRole('img').waitFor()],
    ];
    for (const [name, path, ready] of shots) {
      for (const [size, width, height] of [
        ['wide', 1100, 700],
        ['narrow', 500, 900],
      ] as const) {
        await app.setWindowRect({ width, height });
        await open(path);
        await app.waitFor(`innerWidth <= ${width}`);
        await ready();
        await app.waitForPictures(PICTURES_MS);
        await app.screenshot(`${name}-${size}`);
      }
    }
  });
});
