import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startDemoWorld, type DemoWorld } from '../harness/demo-world';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { HomePage } from '../page-models/home';
import { MangaBrowsePage } from '../page-models/manga-browse';
import { MangaDetailPage } from '../page-models/manga-detail';
import { ReaderPage } from '../page-models/reader';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { WatchPage } from '../page-models/watch';
import { DEMO_ANIME, DEMO_MANGA } from '../standins/demo-titles';
import { AppWindow } from '../support/app-window';

let world: DemoWorld;
let app: AppWindow;

beforeAll(async () => {
  world = await startDemoWorld();
  // As `make demo` starts it: the test build on the demo's environment, the sources moved by overrides.
  app = await AppWindow.launch({ env: world.env, acceptStandinCertificates: true });
  await new StoredLibrary(app).pointAt(world.standins);
  await app.reload();
  await app.waitForLoad();
}, 120_000);

afterAll(async () => {
  await app?.close();
  await world?.close();
});

const ANIME_TITLES = new Set(DEMO_ANIME.map((anime) => anime.title));

describe('the demo walked as a newcomer walks it', () => {
  it('lists different anime, each opening its own title and its first episode playing', async () => {
    const home = new HomePage(app);
    await home.waitForLists();
    await home.waitForAPoster();
    const titles = await home.cards().locator('.anime-card__title').allTexts();
    expect(new Set(titles).size).toBeGreaterThan(4);
    expect(titles.every((title) => ANIME_TITLES.has(title))).toBe(true);
    await app.screenshot('demo-home');

    const second = titles[1] ?? '';
    await home.cards().nth(1).click();
    await new AnimeDetailPage(app).waitForTitle(second);
    await app.screenshot('demo-anime');
    await app.getByRole('link', { name: 'Tonton Ep 1' }).click();
    const watch = new WatchPage(app);
    await app
      .locator('.watch-heading')
      .getByRole('heading', { level: 1, name: `${second} Episode 1` })
      .waitFor();
    // On the episode's default server, as a newcomer presses nothing more.
    await watch.waitForPlaying();
    await app.screenshot('demo-episode');

    // Its neighbours are its own: nothing before the first episode, the second one after it.
    const neighbours = app.getByRole('navigation', { name: 'Navigasi episode' }).getByRole('link');
    expect((await neighbours.allTexts()).map((text) => text.trim())).toEqual(['Berikutnya']);
    await neighbours.first().click();
    await app
      .locator('.watch-heading')
      .getByRole('heading', { level: 1, name: `${second} Episode 2` })
      .waitFor();
  });

  it('opens a manga of its own, whose chapter shows real pictures', async () => {
    const [title] = DEMO_MANGA.filter((manga) => manga.kind === 'Manhwa');
    if (!title) throw new Error('the demo has no manhwa');
    const shell = new Shell(app);
    await shell.mainNavigation().getByRole('link', { name: 'Komik', exact: true }).click();
    await new MangaBrowsePage(app).waitForCovers();
    await app.locator('.manga-card').filter({ hasText: title.title }).first().click();
    const detail = new MangaDetailPage(app);
    await detail.waitForChapters();
    await app.locator('.title-hero').getByRole('heading', { level: 1, name: title.title }).waitFor();
    await app.screenshot('demo-manga');
    await app.getByRole('link', { name: 'Mulai baca' }).click();
    await shell.waitForPath(`/read/${title.id}-chapter-1`);
    const reader = new ReaderPage(app);
    await reader.waitForDecoded([0, 1], 30_000);
    // Full pages, not the one-dot stand-in picture.
    expect(await reader.pictureSizes(2)).toEqual([
      [720, 1040],
      [720, 1040],
    ]);
    await app.screenshot('demo-reader');
  });

  it('finds an anime by its English title through the titles Kitsu knows', async () => {
    await new Shell(app).load('/');
    await app.getByRole('searchbox', { name: 'Cari judul anime' }).focus();
    await app.pressKeys(...'Beyond Journey', '\uE007');
    await app.getByText('Sousou no Frieren', { exact: false }).first().waitFor({ timeoutMs: 30_000 });
    expect(world.standins.sites.kitsu.log.some((line) => line.includes('filter[text]=Beyond%20Journey'))).toBe(true);
    await app.screenshot('demo-search');
    // What it finds is that title, not the saved page every other id gets.
    await app.locator('.anime-card').filter({ hasText: 'Sousou no Frieren' }).first().click();
    const found = new AnimeDetailPage(app);
    await found.waitForTitle();
    expect(await found.title().text()).toBe('Sousou no Frieren');
  });
});
