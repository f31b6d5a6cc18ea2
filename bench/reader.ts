// The reader under a scripted scroll: frame intervals measured in the page, next to a bare page of
// the same pictures in the minimal window, and the app's memory over three long chapters.
import { join } from 'node:path';
import { chapterId, chapterPages, html, mangaAnswers, type Standins } from '../e2e/standins';
import { AppWindow } from '../e2e/support/app-window';
import { openInMinimalWindow } from './minimal-page';
import { childrenOf, treePss } from './process-tree';

const PAGES = 60;
const STEP_PX = 60;

/**
 * Scrolls the main area (or the document) a fixed step per frame to the end, until every picture
 * has come in, and gives the 95th percentile of the frame intervals in ms. Runs in the page.
 */
const SCROLL_RUN = `(area, step) => new Promise((done) => {
  const intervals = [];
  let last = 0;
  let still = 0;
  const tick = (now) => {
    if (last) intervals.push(now - last);
    last = now;
    const before = area.scrollTop;
    area.scrollTop = before + step;
    const settled = area.scrollTop === before && [...document.images].every((image) => image.complete);
    still = settled ? still + 1 : 0;
    if (still < 10) return requestAnimationFrame(tick);
    intervals.sort((a, b) => a - b);
    done(intervals[Math.floor(intervals.length * 0.95)] ?? 0);
  };
  requestAnimationFrame(tick);
})`;

export interface ReaderFigures {
  appP95Ms: number;
  bareP95Ms: number;
  /** The same bare page with WebKit's own web-process settings. */
  bareDefaultsP95Ms: number;
  pssAfterFirstMiB: number;
  pssAfterThirdMiB: number;
}

/** The bare page: the chapter's pictures in a column as wide as the reader's, nothing else. */
function barePage(origin: string, chapter: string): string {
  const images = chapterPages(PAGES)
    .map(({ format }, index) => `<img src="${origin}/upload5/${chapter}/${index + 1}.${format}" loading="lazy">`)
    .join('');
  return `<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; background: #0d1117; } main { max-width: 768px; margin: 0 auto; } img { display: block; width: 100%; min-height: 60vh; }
</style></head><body><main>${images}</main><script>
addEventListener('load', () => (${SCROLL_RUN})(document.scrollingElement, ${STEP_PX})
  .then((p95) => window.webkit.messageHandlers.snlReport.postMessage(String(p95))));
</script></body></html>`;
}

function bareP95(binary: string, url: string, webkitDefaults: boolean): Promise<number> {
  return new Promise((done, fail) => {
    const child = openInMinimalWindow(binary, url, { webkitDefaults });
    let output = '';
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      const figure = /^(\d+(?:\.\d+)?)$/m.exec(output)?.[1];
      if (figure === undefined) return;
      child.kill('SIGTERM');
      done(Number(figure));
    });
    child.once('exit', (code) => fail(new Error(`minimal window exited (${code}) before it reported`)));
  });
}

async function scrollChapter(app: AppWindow): Promise<number> {
  await app.waitFor('document.querySelectorAll(".reader-page img").length > 0', 60_000);
  return app.executeAsync<number>(
    `const done = arguments[arguments.length - 1];
     (${SCROLL_RUN})(document.querySelector('main'), ${STEP_PX}).then(done);`,
  );
}

export async function measureReader(root: string, standins: Standins): Promise<ReaderFigures> {
  const book = {
    id: 'bench-panjang',
    title: 'Bench Panjang',
    chapters: [chapterPages(PAGES), chapterPages(PAGES), chapterPages(PAGES)],
  };
  for (const [path, answer] of mangaAnswers(standins.origins, book)) standins.serve('komiku', path, answer);
  const first = chapterId(book.id, 1);
  standins.serve('komiku', '/bench-bare/', html(barePage(standins.origins.komiku, first)));

  const bare = (webkitDefaults: boolean) =>
    bareP95(join(root, 'build', 'minimal_window'), `${standins.origins.komiku}/bench-bare/`, webkitDefaults);
  const bareP95Ms = await bare(false);
  const bareDefaultsP95Ms = await bare(true);

  const app = await AppWindow.launch();
  try {
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    await app.navigate(`app://localhost/read/${first}`);
    const appP95Ms = await scrollChapter(app);
    // The app and its web and network processes, without the driver above them.
    const appPss = () => childrenOf(app.driverPid).reduce((sum, pid) => sum + treePss(pid), 0) / 1024;
    const pssAfterFirstMiB = appPss();
    for (const number of [2, 3]) {
      // Moving on inside the app, as a reader does, so the earlier chapters' memory is still in play.
      await app.click('css selector', '.reader__next');
      await app.waitFor(`location.pathname === "/read/${chapterId(book.id, number)}"`);
      await scrollChapter(app);
    }
    return { appP95Ms, bareP95Ms, bareDefaultsP95Ms, pssAfterFirstMiB, pssAfterThirdMiB: appPss() };
  } finally {
    await app.close();
  }
}
