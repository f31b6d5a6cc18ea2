import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { html, startStandins, type Standins } from '../standins';
import { fixturePage } from '../standins/fixtures';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
});

afterAll(async () => {
  standins?.restore();
  await app?.close();
  await standins?.close();
});

const FIRST_CARD = 'document.querySelector(".paged-grid .anime-card__title")?.textContent';
const RANKED = '.ranking__list a';
const FRESH_TITLE = 'Judul Baru dari Sumber';

function answeredSoFar(): number[] {
  return Object.values(standins.sites).map((site) => site.answered);
}

/** Requests for pages, data or pictures that came before `time`. */
function requestsBefore(time: number): string[] {
  return Object.values(standins.sites).flatMap((site) =>
    site.log.filter((_, index) => (site.logTimes[index] ?? 0) < time),
  );
}

describe('the catalogue kept from the last session', () => {
  it('paints the last home cards on a second start before any request reaches a stand-in, then the fresh ones', async () => {
    app = await AppWindow.launch();
    await app.execute(
      'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
      standins.sourceOverrides,
    );
    app = await app.restart();
    await app.waitFor(`${FIRST_CARD} && document.querySelector("${RANKED}")`);
    const keptTitle = await app.execute<string>(`return ${FIRST_CARD}`);
    // Written a moment after the results arrive; the closing window flushes local storage.
    await app.waitFor(`(localStorage.getItem("nontaru:catalogue") ?? "").includes(${JSON.stringify(keptTitle)})
      && [...document.querySelectorAll("${RANKED}")].every((link) =>
        localStorage.getItem("nontaru:catalogue").includes('"detail","' + decodeURIComponent(link.pathname.split("/").pop()) + '"'))`);

    // Meanwhile the site lists a new title first, and every stand-in holds its answers back.
    const ongoing = fixturePage('otakudesu', 'ongoing-anime-page-3.html', standins.origins);
    standins.serve('otakudesu', '/ongoing-anime/', html(ongoing.replaceAll(keptTitle, FRESH_TITLE)));
    await app.close();
    for (const site of Object.values(standins.sites)) {
      site.log.splice(0);
      site.logTimes.splice(0);
      site.hold();
    }
    const answeredBefore = answeredSoFar();

    app = await AppWindow.launch({ home: app.home });
    await app.waitFor(`${FIRST_CARD} === ${JSON.stringify(keptTitle)} && document.querySelector("${RANKED}")`);
    // Nothing has come back from any site: these cards and the ranking are the stored ones.
    expect(answeredSoFar()).toEqual(answeredBefore);
    // No site had been asked for a page or a poster when the first frame was painted.
    const painted = await app.execute<number>(
      'return performance.timeOrigin + performance.getEntriesByName("first-contentful-paint")[0].startTime',
    );
    expect(requestsBefore(painted)).toEqual([]);
    await app.screenshot('kept-catalogue-second-start');
    // Then the page asks for its list again, and the cards for their posters; the requests wait at the stand-ins.
    await expect.poll(() => standins.sites.otakudesu.log).toContain('GET /ongoing-anime/');
    await expect
      .poll(() => Object.values(standins.sites).some((site) => site.log.some((entry) => /\.jpe?g$/.test(entry))))
      .toBe(true);

    for (const site of Object.values(standins.sites)) site.release();
    await app.waitFor(`${FIRST_CARD} === ${JSON.stringify(FRESH_TITLE)}`);
    expect(standins.sites.otakudesu.log.filter((entry) => entry === 'GET /ongoing-anime/')).toHaveLength(1);
    // Three starts of the app: more than one start's allowance on a busy machine.
  }, 120_000);
});
