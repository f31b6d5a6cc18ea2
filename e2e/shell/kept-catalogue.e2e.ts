import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { HomePage } from '../page-models/home';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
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
    await new StoredLibrary(app).pointAt(standins);
    app = await app.restart();
    let home = new HomePage(app);
    await home.waitForLists();
    const keptTitle = await home.firstCardText();
    // Written a moment after the results arrive; the closing window flushes local storage.
    const rankedDetails = (await home.rankedIds()).map((id) => `"detail","${id}"`);
    await home.waitForKept([keptTitle, ...rankedDetails]);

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
    home = new HomePage(app);
    await home.waitForFirstCard(keptTitle);
    await home.rankedLinks().first().waitFor();
    // Nothing has come back from any site: these cards and the ranking are the stored ones.
    expect(answeredSoFar()).toEqual(answeredBefore);
    // No site had been asked for a page or a poster when the first frame was painted.
    expect(requestsBefore(await new Shell(app).firstPaintTime())).toEqual([]);
    await app.screenshot('kept-catalogue-second-start');
    // Then the page asks for its list again, and the cards for their posters; the requests wait at the stand-ins.
    await expect.poll(() => standins.sites.otakudesu.log).toContain('GET /ongoing-anime/');
    await expect
      .poll(() => Object.values(standins.sites).some((site) => site.log.some((entry) => /\.jpe?g$/.test(entry))))
      .toBe(true);

    for (const site of Object.values(standins.sites)) site.release();
    await home.waitForFirstCard(FRESH_TITLE);
    expect(standins.sites.otakudesu.log.filter((entry) => entry === 'GET /ongoing-anime/')).toHaveLength(1);
    // Three starts of the app: more than one start's allowance on a busy machine.
  }, 120_000);
});
