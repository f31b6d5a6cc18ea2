import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { FavouritesPage } from '../page-models/favourites';
import { GenrePage } from '../page-models/genre';
import { HistoryPage } from '../page-models/history';
import { HomePage } from '../page-models/home';
import { SchedulePage } from '../page-models/schedule';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import { WatchPage } from '../page-models/watch';
import { AppWindow } from '../support/app-window';
import { startStandins, VIDEO_SECONDS, type Standins } from '../standins';
import { WEEK } from '../standins/anime-week';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  // The episodes' direct videos are known to the interface by Filedon's real name.
  standins = await startStandins({ filedonName: 'filedon.co' });
});

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

function opened(): AppWindow {
  if (!app) throw new Error('the window is not open');
  return app;
}

/** Starts the app pointed at the stand-ins the way a moved source would: stored overrides. */
async function launchOnStandins(options: Parameters<typeof AppWindow.launch>[0] = {}): Promise<AppWindow> {
  const window = await AppWindow.launch(options);
  await new StoredLibrary(window).pointAt(standins);
  await window.reload();
  await window.waitForLoad();
  return window;
}

describe('the first walk through the real window', () => {
  it('shows the home page, opens an anime, keeps it as a favourite across a restart', async () => {
    app = await launchOnStandins();
    const shell = new Shell(app);
    const home = new HomePage(app);
    await home.waitForLists();
    // Posters come straight from the stand-ins over TLS that the web view trusts in test builds.
    await home.waitForAPoster();
    await app.screenshot('home-wide');
    await shell.narrow();
    await app.screenshot('home-narrow');
    await shell.wide();

    await home.openFirstCard();
    const anime = new AnimeDetailPage(app);
    await anime.waitForTitle();
    const path = await shell.path();
    expect(path).toMatch(/^\/anime\//);
    await app.screenshot('anime-wide');
    await anime.addToFavourites();
    await shell.narrow();
    await app.screenshot('anime-narrow');

    app = await app.restart();
    const again = new AnimeDetailPage(app);
    await new Shell(app).open(path);
    await again.waitForTitle();
    await again.waitForFavourite();
    expect(await new StoredLibrary(app).favouriteIds()).toEqual([decodeURIComponent(path.split('/')[2] ?? '')]);
  });
});

const FAVORITE = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'penyihir-kota-hujan-sub-indo');
const WATCHED = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'ksatria-senja-sub-indo');
const GLANCED = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === 'toko-roti-ajaib-sub-indo');

function weekAnime() {
  if (!FAVORITE || !WATCHED || !GLANCED) throw new Error('the stand-in week lost its anime');
  return { favorite: FAVORITE, watched: WATCHED, glanced: GLANCED };
}

/** Opens an episode the way a user does, from its anime's episode list, and waits until it plays. */
async function watchFromEpisodeList(window: AppWindow, slug: string, episode: number): Promise<WatchPage> {
  const episodeId = `${slug}-episode-${episode}`;
  await new AnimeDetailPage(window).open(slug);
  await new AnimeDetailPage(window).openEpisode(episodeId);
  const page = new WatchPage(window);
  await page.shell.waitForPath(`/watch/${episodeId}`);
  await page.waitForPlaying();
  return page;
}

/** The position a history row shows, as m:ss. */
const clock = (seconds: number) => `${Math.floor(seconds / 60)}:${String(Math.floor(seconds % 60)).padStart(2, '0')}`;

/** Where the watched episode was paused. */
let paused = 0;

describe('history in the real window', () => {
  it('keeps the episodes watched with their progress across a restart', async () => {
    const { favorite, watched, glanced } = weekAnime();
    await app?.close();
    // The episodes play the stand-in's video from its own pages, whose certificate the view is told to take.
    app = await launchOnStandins({ acceptStandinCertificates: true });
    const anime = new AnimeDetailPage(app);
    await anime.open(favorite.slug);
    await anime.addToFavourites();

    // A glance at one anime, then a while of another up to a pause.
    await watchFromEpisodeList(app, glanced.slug, 1);
    const player = await watchFromEpisodeList(app, watched.slug, 3);
    // Past the opening ten seconds, where a saved place is worth coming back to: one skip ahead, then a little more.
    await app.pressKeys('l');
    await player.waitForTime(12, 20_000);
    await app.pressKeys('k');
    await player.waitForPaused();
    paused = await player.video<number>('v.currentTime');
    await player.library.waitForPosition(`${watched.slug}-episode-3`, paused);

    app = await app.restart({ acceptStandinCertificates: true });
    const history = new HistoryPage(app);
    await history.open();
    await history.waitForFirstPlace(`${clock(paused)} / ${clock(VIDEO_SECONDS)}`);
    expect(await history.titles()).toEqual([watched.title, glanced.title]);
    await new Shell(app).screenshots('history', () => history.waitForRows());
  }, 200_000);

  it('resumes an episode from its row at the saved place', async () => {
    const { watched } = weekAnime();
    const window = opened();
    await new HistoryPage(window).continueWatching(watched.title, 'Episode 3');
    const player = new WatchPage(window);
    await player.shell.waitForPath(`/watch/${watched.slug}-episode-3`);
    await player.waitForResumed(20_000);
    const resumed = await player.video<number>('v.currentTime');
    expect(resumed).toBeGreaterThanOrEqual(paused - 0.5);
    expect(resumed).toBeLessThan(paused + 5);
  });
});

describe('favourites in the real window', () => {
  it('badges a favourite that gains an episode while the window was closed, until it is opened', async () => {
    const { favorite } = weekAnime();
    let favourites = new FavouritesPage(opened());
    await favourites.open();
    expect(await favourites.newMarks().count()).toBe(0);

    // Released while the window was closed: the next start finds it.
    standins.releaseEpisode(favorite.slug);
    app = await opened().restart({ acceptStandinCertificates: true });
    const shell = new Shell(app);
    favourites = new FavouritesPage(app);
    await favourites.open();
    await favourites.newTag().waitFor({ text: '+1 baru' });
    await shell.releaseBadge().waitFor({ text: '1' });
    await shell.screenshots('favorites', () => favourites.newTag().waitFor());

    await favourites.openFirst();
    await shell.waitForPath(`/anime/${favorite.slug}`);
    await new AnimeDetailPage(app).waitForTitle();
    await favourites.open();
    await favourites.newMarks().waitFor({ state: 'detached' });
  }, 120_000);

  it('draws the schedule and a genre page, wide and narrow', async () => {
    const window = opened();
    const shell = new Shell(window);
    const schedule = new SchedulePage(window);
    await schedule.open();
    await shell.screenshots('schedule', () => schedule.waitForStations());
    const genre = new GenrePage(window);
    await genre.open('action', 2);
    await shell.screenshots('genre', () => genre.waitForCards());
    // Three launches, two episodes played and eight pictures.
  }, 60_000);
});
