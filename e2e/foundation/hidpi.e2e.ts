import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { chapterId, mangaAnswers, pagePicturePath, startStandins, type Standins } from '../standins';
import { AppWindow, x11Window } from '../support/app-window';
import { decodePng, strokeWidths, type PixelBox } from '../support/png';

// The same window at GDK_SCALE=2 beside one at the usual scale, under the same X server.

interface Drawn {
  window: { width: number; height: number };
  shot: { width: number; height: number };
  text: { stroke: number; edge: number };
  icon: { stroke: number; edge: number };
  posters: { loaded: boolean; drawnWidth: number }[];
  page: { natural: number; drawnWidth: number; stroke: number; edge: number };
}

let standins: Standins;
const drawn = new Map<number, Drawn>();

/** The CSS box of what the expression finds, in the screenshot's pixels. */
async function boxOf(app: AppWindow, expression: string): Promise<PixelBox> {
  const box = await app.execute<PixelBox>(
    `const found = ${expression};
     const rect = found instanceof Range ? found.getBoundingClientRect() : found.getBoundingClientRect();
     const scale = devicePixelRatio;
     return { left: Math.ceil(rect.left * scale), top: Math.ceil(rect.top * scale),
              width: Math.floor(rect.width * scale) - 1, height: Math.floor(rect.height * scale) - 1 };`,
  );
  return box;
}

const HEADING_TEXT = `(() => { const range = document.createRange(); range.selectNodeContents(document.getElementById("ranking-title")); return range; })()`;
const NAV_ICON = 'document.querySelector("nav a svg")';

async function drawAt(scale: number): Promise<Drawn> {
  const app = await AppWindow.launch({ env: { GDK_SCALE: String(scale) }, acceptStandinCertificates: true });
  try {
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await app.reload();
    await app.waitFor(
      'document.fonts.status === "loaded" && document.getElementById("ranking-title") && document.querySelectorAll(".ranking img").length >= 4',
    );
    await app.waitForPictures();
    const window = x11Window('Sinelaya');
    const home = await app.screenshot(`hidpi-home-${scale}x`);
    const posters = await app.execute<{ loaded: boolean; drawnWidth: number }[]>(
      'return [...document.querySelectorAll(".ranking img")].slice(0, 4).map((image) => ({ loaded: image.naturalWidth > 0, drawnWidth: image.getBoundingClientRect().width * devicePixelRatio }))',
    );
    const text = strokeWidths(home, await boxOf(app, HEADING_TEXT));
    const icon = strokeWidths(home, await boxOf(app, NAV_ICON));

    await app.navigate(`app://localhost/read/${chapterId('jendela', 1)}`);
    await app.waitFor('(document.querySelector(".reader-page img")?.naturalWidth ?? 0) > 0', 30_000);
    await app.waitForPictures();
    const reader = await app.screenshot(`hidpi-reader-${scale}x`);
    // The page's top part as shown: its upper colour bars, whose edges are sharp in the picture itself.
    const image = 'document.querySelector(".reader-page img")';
    const pageBox = await boxOf(app, image);
    const bars = strokeWidths(reader, { ...pageBox, top: pageBox.top + 10 * scale, height: 40 * scale });
    const page = {
      natural: await app.execute<number>(`return ${image}.naturalWidth`),
      drawnWidth: pageBox.width + 1,
      ...bars,
    };
    const shot = decodePng(home);
    return { window, shot: { width: shot.width, height: shot.height }, text, icon, posters, page };
  } finally {
    await app.close();
  }
}

// A page wider than the reader draws it on a 2x screen, so the screen, not the picture, limits it.
const PAGE_WIDTH = 1600;

async function widePage(): Promise<Buffer> {
  const dir = await mkdtemp(join(tmpdir(), 'snl-hidpi-'));
  try {
    const file = join(dir, 'page.png');
    const size = `testsrc=size=${PAGE_WIDTH}x${Math.round(PAGE_WIDTH * 1.444)}`;
    await promisify(execFile)('ffmpeg', ['-v', 'error', '-f', 'lavfi', '-i', size, '-frames:v', '1', file]);
    return await readFile(file);
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

beforeAll(async () => {
  standins = await startStandins();
  const book = { id: 'jendela', title: 'Jendela', chapters: [[{ format: 'png' as const, mirror: false }]] };
  for (const [path, answer] of mangaAnswers(standins.origins, book)) standins.serve('komiku', path, answer);
  const page = await widePage();
  standins.serve('komiku', pagePicturePath(chapterId('jendela', 1), 0, 'png'), { type: 'image/png', body: page });
  for (const scale of [1, 2]) drawn.set(scale, await drawAt(scale));
}, 120_000);

afterAll(async () => {
  await standins?.close();
});

function at(scale: number): Drawn {
  const found = drawn.get(scale);
  if (!found) throw new Error(`nothing drawn at ${scale}x`);
  return found;
}

describe('the window at GDK_SCALE=2', () => {
  it('is 2200 × 1400 device pixels, and so is its screenshot', () => {
    expect([at(1).window.width, at(1).window.height]).toEqual([1100, 700]);
    expect([at(2).window.width, at(2).window.height]).toEqual([2200, 1400]);
    expect(at(2).shot).toEqual({ width: 2200, height: 1400 });
  });

  it('draws text and icons at twice the density: strokes twice as wide, edges as narrow', () => {
    for (const part of ['text', 'icon'] as const) {
      const ratio = at(2)[part].stroke / at(1)[part].stroke;
      expect(ratio, part).toBeGreaterThan(1.6);
      expect(ratio, part).toBeLessThan(2.4);
      expect(at(2)[part].edge, part).toBeLessThan(at(1)[part].edge * 1.4);
    }
  });

  it('shows the posters it fetched, on twice the pixels', () => {
    for (const scale of [1, 2]) {
      expect(at(scale).posters.length).toBeGreaterThan(0);
      expect(at(scale).posters.every((poster) => poster.loaded)).toBe(true);
    }
    expect(at(2).posters[0]?.drawnWidth).toBeCloseTo(2 * (at(1).posters[0]?.drawnWidth ?? 0), 0);
  });

  it("draws the reader's pages from their full picture, as sharp as the picture allows", () => {
    expect(at(2).page.natural).toBe(PAGE_WIDTH);
    expect(at(2).page.drawnWidth).toBeCloseTo(2 * at(1).page.drawnWidth, -1);
    // Its bars twice as wide on the screen, their edges as narrow: drawn from the picture at the screen's density.
    const ratio = at(2).page.stroke / at(1).page.stroke;
    expect(ratio).toBeGreaterThan(1.8);
    expect(ratio).toBeLessThan(2.2);
    expect(at(2).page.edge).toBeLessThan(at(1).page.edge * 1.4);
  });
});
