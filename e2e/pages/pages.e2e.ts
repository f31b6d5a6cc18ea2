import { describe, expect, it } from 'vitest';
import { appInBrowser } from '../support/app-in-browser';
import { libraryWith, storedLibrary } from '../support/library';
import { animeDetailAnswer, type DetailScenario } from '../standins/anime-detail';
import { WEEK } from '../standins/anime-week';

const app = appInBrowser();
const open = app.open;

function serveDetail(slug: string, scenario: DetailScenario): void {
  app.standins.serve('otakudesu', `/anime/${slug}/`, animeDetailAnswer(app.standins.origins, slug, scenario));
}

describe('home page', () => {
  it('searches on submit, clears with an empty search, and going back brings the text back', async () => {
    const tab = await open('/');
    const field = tab.getByRole('searchbox', { name: 'Cari judul anime' });
    await field.fill('  naruto  ');
    await field.press('Enter');
    await tab.waitForURL(`${app.origin}/?q=naruto`);
    await expect
      .poll(() => tab.getByRole('status').textContent())
      .toBe('Tidak ada yang cocok. Coba kata kunci lain atau judul dalam bahasa Jepang.');
    expect(await tab.locator('.poster-grid').count()).toBe(0);

    await field.fill('');
    await tab.getByRole('button', { name: 'Cari' }).click();
    await tab.waitForURL(`${app.origin}/`);
    await tab.getByRole('heading', { name: 'Hasil untuk "naruto"' }).waitFor({ state: 'detached' });
    await tab.goBack();
    await tab.waitForURL(`${app.origin}/?q=naruto`);
    // The field follows the address once the page has drawn the restored search.
    await expect.poll(() => field.inputValue()).toBe('naruto');
  });

  it('shows search results as cards with their count', async () => {
    const tab = await open('/?q=frieren');
    await tab.getByRole('heading', { name: 'Hasil untuk "frieren"' }).waitFor();
    await expect.poll(() => tab.getByRole('status').textContent()).toMatch(/^\d+ hasil$/);
    expect(await tab.locator('.poster-grid .anime-card').count()).toBeGreaterThan(0);
  });

  it('ranks by score and keeps the front-page order of equal scores', async () => {
    serveDetail('kusuriya-hitorigoto-s3-sub-indo', { title: 'Kusuriya', score: '8.50', episodes: 3 });
    serveDetail('dandadan-s2-sub-indo', { title: 'Dandadan', score: '8.5', episodes: 3 });
    serveDetail('one-piece-sub-indo', { title: 'One Piece', score: '9.01', episodes: 3 });
    const tab = await open('/');
    const ranking = tab.getByRole('region', { name: 'Top 10 anime baru' });
    await ranking.getByRole('listitem').first().waitFor();
    const titles = await ranking.locator('.ranking__title').allInnerTexts();
    expect(titles.slice(0, 3)).toEqual([
      expect.stringContaining('One Piece'),
      expect.stringContaining('Kusuriya no Hitorigoto Season 3'),
      expect.stringContaining('Dandadan Season 2'),
    ]);
    expect(await ranking.locator('.ranking__score').first().innerText()).toBe('9.01');
  });

  it('shows the continue-watching card of an episode nearly done with the next one out', async () => {
    serveDetail('sousou-frieren-s2-sub-indo', { title: 'Frieren', episodes: 6 });
    const tab = await open(
      '/',
      libraryWith({
        history: [
          {
            animeId: 'sousou-frieren-s2-sub-indo',
            animeTitle: 'Sousou no Frieren Season 2',
            posterUrl: null,
            episodeId: 'sousou-frieren-s2-sub-indo-episode-5',
            episodeTitle: 'Episode 5',
            watchedAt: Date.now() - 3_600_000,
          },
        ],
        progress: { 'sousou-frieren-s2-sub-indo-episode-5': { position: 1380, duration: 1440, updatedAt: Date.now() } },
      }),
    );
    const card = tab.locator('.continue-card');
    await card.getByText('Ep 6 sudah keluar').waitFor();
    expect(await card.locator('.continue-card__line').innerText()).toBe('Episode 5 · sisa 1 menit');
    const play = card.getByRole('link', { name: 'Tonton Ep 6' });
    expect(await play.getAttribute('href')).toBe('/watch/sousou-frieren-s2-sub-indo-episode-6');
  });

  it('switches status to page 1 and keeps the previous page dimmed while the next one loads', async () => {
    const tab = await open('/');
    const browse = tab.getByRole('navigation', { name: 'Paginasi' });
    await browse.waitFor();
    const firstCards = await tab.locator('.paged-grid .anime-card').allInnerTexts();

    app.standins.slow('otakudesu', '/ongoing-anime/page/', 1500);
    await tab.getByRole('button', { name: /Berikutnya/ }).click();
    const grid = tab.locator('.paged-grid__items');
    await expect.poll(() => grid.getAttribute('aria-busy')).toBe('true');
    expect(await tab.locator('.paged-grid .anime-card').allInnerTexts()).toEqual(firstCards);
    await expect.poll(() => browse.innerText(), { timeout: 10_000 }).toContain('Halaman 2');
    expect(await grid.getAttribute('aria-busy')).toBe('false');

    await tab.getByRole('button', { name: 'Tamat', exact: true }).click();
    await expect
      .poll(() => tab.getByRole('button', { name: 'Tamat', exact: true }).getAttribute('aria-pressed'))
      .toBe('true');
    await expect.poll(() => browse.innerText()).toContain('Halaman 1');
  });

  it('shows the source error after the retries and recovers with "Coba lagi"', async () => {
    app.standins.fail('otakudesu', '/', 503);
    const tab = await open('/');
    const alert = tab.getByRole('alert').filter({ hasText: 'Sumber anime mengembalikan error (503).' }).first();
    await alert.waitFor({ timeout: 30_000 });
    app.standins.restore();
    await alert.getByRole('button', { name: 'Coba lagi' }).click();
    await tab.getByRole('region', { name: 'Top 10 anime baru' }).waitFor({ timeout: 15_000 });
  }, 60_000);
});

describe('anime page', () => {
  it('starts at episode 1, offers the newest, labels the status and first airing, and toggles the favourite', async () => {
    serveDetail('twelve-sub-indo', { title: 'Dua Belas', status: 'Completed', episodes: 12 });
    const tab = await open('/anime/twelve-sub-indo');
    await tab.getByRole('heading', { name: 'Dua Belas', level: 1 }).waitFor();
    expect(await tab.getByRole('link', { name: 'Tonton Ep 1' }).getAttribute('href')).toBe(
      '/watch/twelve-sub-indo-episode-1',
    );
    expect(await tab.getByRole('link', { name: 'Terbaru: Ep 12' }).count()).toBe(1);
    expect(await tab.locator('.anime-hero__facts').innerText()).toContain('Tamat');
    // The saved page's "Okt 02, 2024", the Indonesian way.
    expect(await tab.getByText('White Fox · 2 Okt 2024', { exact: true }).count()).toBe(1);

    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).click();
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).waitFor();
    const favorites = (await storedLibrary(tab)).favorites as Record<string, unknown>[];
    expect(favorites[0]).toMatchObject({
      animeId: 'twelve-sub-indo',
      seenEpisodeCount: 12,
      notifiedEpisodeCount: null,
    });
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).click();
    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).waitFor();
    expect((await storedLibrary(tab)).favorites).toEqual([]);
  });

  it('shows "Belum ada episode." and no play buttons for an anime without episodes', async () => {
    serveDetail('empty-sub-indo', { title: 'Kosong', episodes: 0 });
    const tab = await open('/anime/empty-sub-indo');
    await tab.getByText('Belum ada episode.').waitFor();
    expect(await tab.locator('.anime-hero__actions a').count()).toBe(0);
    expect(await tab.getByRole('progressbar').count()).toBe(0);
    await tab.getByRole('button', { name: 'Tambah ke Favorit' }).click();
    await tab.getByRole('button', { name: 'Favorit', pressed: true }).waitFor();
  });

  it('marks episodes through the menu of a right click and counts them', async () => {
    serveDetail('marks-sub-indo', { title: 'Tanda', episodes: 12 });
    const tab = await open('/anime/marks-sub-indo');
    const count = tab.locator('.detail-list__count');
    await expect.poll(() => count.innerText()).toBe('0 dari 12 ditonton');

    await tab.getByRole('link', { name: 'Episode 5', exact: true }).click({ button: 'right' });
    const menu = tab.getByRole('dialog', { name: 'Menu Episode 5' });
    await menu.getByRole('button', { name: 'Tandai sudah ditonton sampai episode ini (5 episode)' }).click();
    await expect.poll(() => count.innerText()).toBe('5 dari 12 ditonton');
    expect(await menu.count()).toBe(0);

    await tab.getByRole('link', { name: 'Episode 5, sudah ditonton' }).click({ button: 'right' });
    await tab
      .getByRole('dialog', { name: 'Menu Episode 5' })
      .getByRole('button', { name: 'Tandai belum ditonton' })
      .click();
    await expect.poll(() => count.innerText()).toBe('4 dari 12 ditonton');
    expect(await tab.getByRole('progressbar', { name: 'Episode ditonton' }).getAttribute('aria-valuenow')).toBe('4');
  });
});

const todaysLine = () => {
  const today = WEEK.find((day) => day.weekday === new Date().getDay());
  if (!today) throw new Error('the stand-in week has no today');
  return today;
};
const RANDOM = WEEK.find((day) => day.weekday === null);

describe('schedule page', () => {
  it('starts on today, ends with the list without a day, and marks new, watched and aired stations', async () => {
    const today = todaysLine();
    const [first] = today.anime;
    const [other] = RANDOM?.anime ?? [];
    if (!first || !other) throw new Error('the stand-in week lost its anime');
    // Out today too, but on a line that is not today's.
    app.standins.releaseEpisode(other.slug);
    const tab = await open(
      '/schedule',
      libraryWith({
        history: [
          {
            animeId: first.slug,
            animeTitle: first.title,
            posterUrl: null,
            episodeId: `${first.slug}-episode-1`,
            episodeTitle: 'Episode 1',
            watchedAt: Date.now(),
          },
        ],
      }),
    );
    const days = tab.getByRole('group', { name: 'Hari' }).getByRole('button');
    await days.first().waitFor();
    const labels = (await days.allInnerTexts()).map((label) => label.replace(/\s*\d+$/, ''));
    expect(labels[0]).toBe(`Hari ini · ${today.name}`);
    expect(labels.at(-1)).toBe('Random');
    expect(labels).toHaveLength(8);

    const station = tab.getByRole('link', { name: new RegExp(first.title) });
    await station.getByText(`Ep ${first.episodes} baru`).waitFor();
    await station.getByText('Sudah tayang hari ini').waitFor();
    expect(await station.locator('xpath=..').getAttribute('data-watching')).toBe('true');

    await days.last().click();
    const panel = tab.getByRole('region', { name: 'Random tanpa hari tetap' });
    // Only today's line tells whether an episode is out.
    await panel.getByText(`Ep ${other.episodes + 1}`).waitFor();
    expect(await panel.getByText('Sudah tayang hari ini').count()).toBe(0);
  });

  it('with favourites only and no favourite today shows none, counting 0, while other days keep theirs', async () => {
    if (!RANDOM?.anime[0]) throw new Error('the stand-in week lost its list without a day');
    const favorite = RANDOM.anime[0];
    const tab = await open(
      '/schedule',
      libraryWith({
        favorites: [
          { animeId: favorite.slug, title: favorite.title, posterUrl: null, addedAt: 1, seenEpisodeCount: null },
        ],
      }),
    );
    const days = tab.getByRole('group', { name: 'Hari' }).getByRole('button');
    await days.first().waitFor();
    await tab.getByRole('button', { name: 'Favorit saja' }).click();
    await tab.getByText('Tidak ada favorit hari ini').waitFor();
    expect(await days.first().locator('.schedule-chip__count').innerText()).toBe('0');
    expect(await days.last().locator('.schedule-chip__count').innerText()).toBe('1');
    expect(await tab.locator('.schedule-day__count').innerText()).toBe('0 judul');

    await days.last().click();
    const station = tab.getByRole('link', { name: new RegExp(favorite.title) });
    await station.getByRole('img', { name: 'Favorit' }).waitFor();
  });
});

describe('genre page', () => {
  it('reads a bad page number as page 1, turns pages as history entries, and page 1 drops the query', async () => {
    const tab = await open('/genres/action?page=abc');
    const pages = tab.getByRole('navigation', { name: 'Paginasi' });
    await expect.poll(() => pages.innerText()).toContain('Halaman 1 dari 3');
    await tab.getByRole('heading', { name: 'Genre Action' }).waitFor();
    const firstTitles = await tab.locator('.anime-card__title').allInnerTexts();

    await tab.getByRole('button', { name: /Berikutnya/ }).click();
    await tab.waitForURL(`${app.origin}/genres/action?page=2`);
    await expect.poll(() => pages.innerText()).toContain('Halaman 2 dari 3');
    expect(await tab.locator('.anime-card__title').allInnerTexts()).not.toEqual(firstTitles);
    await tab.getByRole('button', { name: /Berikutnya/ }).click();
    await tab.waitForURL(`${app.origin}/genres/action?page=3`);

    await tab.goBack();
    await tab.waitForURL(`${app.origin}/genres/action?page=2`);
    await expect.poll(() => pages.innerText()).toContain('Halaman 2 dari 3');
    await tab.getByRole('button', { name: /Sebelumnya/ }).click();
    await tab.waitForURL(`${app.origin}/genres/action`);
    await expect.poll(() => tab.locator('.anime-card__title').allInnerTexts()).toEqual(firstTitles);
  });
});

const historyEntry = (slug: string, title: string, episode: number, minutesAgo: number) => ({
  animeId: slug,
  animeTitle: title,
  posterUrl: null,
  episodeId: `${slug}-episode-${episode}`,
  episodeTitle: `Episode ${episode}`,
  watchedAt: Date.now() - minutesAgo * 60_000,
});

describe('history page', () => {
  const watched = libraryWith({
    history: [
      historyEntry('ksatria-senja-sub-indo', 'Ksatria Senja', 3, 5),
      historyEntry('robot-sawah-sub-indo', 'Robot Sawah', 2, 90),
    ],
    watchedEpisodeIds: ['ksatria-senja-sub-indo-episode-3', 'robot-sawah-sub-indo-episode-2'],
    progress: { 'ksatria-senja-sub-indo-episode-3': { position: 75.9, duration: 3725, updatedAt: 1 } },
    favorites: [{ animeId: 'robot-sawah-sub-indo', title: 'Robot Sawah', posterUrl: null, addedAt: 1 }],
  });

  it('offers "Hapus semua" only on a tab with entries; confirming on anime clears marks and positions, not favourites', async () => {
    const tab = await open('/history?tab=komik', watched);
    await tab.getByText('Belum ada riwayat komik').waitFor();
    expect(await tab.getByRole('button', { name: 'Hapus semua' }).count()).toBe(0);

    await tab.getByRole('button', { name: 'Anime' }).click();
    await tab.waitForURL(`${app.origin}/history`);
    const row = tab.getByRole('listitem', { name: /^Ksatria Senja/ });
    expect(await row.locator('.history-row__clock').innerText()).toBe('1:15 / 1:02:05');
    expect(await row.getByRole('link', { name: 'Lanjut Ksatria Senja Episode 3' }).getAttribute('href')).toBe(
      '/watch/ksatria-senja-sub-indo-episode-3',
    );

    await tab.getByRole('button', { name: 'Hapus semua' }).click();
    await tab.getByText('Hapus semua riwayat anime?').waitFor();
    await tab.getByRole('button', { name: 'Hapus', exact: true }).click();
    await tab.getByText('Belum ada riwayat anime').waitFor();
    expect(await storedLibrary(tab)).toMatchObject({
      history: [],
      watchedEpisodeIds: [],
      progress: {},
      favorites: [expect.objectContaining({ animeId: 'robot-sawah-sub-indo' })],
    });
  });

  it('works from the keyboard: Enter continues, Delete asks before removing and focus moves on', async () => {
    const tab = await open('/history', watched);
    const first = tab.getByRole('listitem', { name: /^Ksatria Senja/ });
    await first.focus();
    await tab.keyboard.press('Delete');
    await tab.getByRole('group', { name: 'Hapus Ksatria Senja dari riwayat?' }).waitFor();
    await tab.keyboard.press('Escape');
    await expect.poll(() => first.evaluate((element) => element === document.activeElement)).toBe(true);
    await tab.keyboard.press('Delete');
    await tab.keyboard.press('Enter');
    await first.waitFor({ state: 'detached' });
    const next = tab.getByRole('listitem', { name: /^Robot Sawah/ });
    await expect.poll(() => next.evaluate((element) => element === document.activeElement)).toBe(true);
    expect((await storedLibrary(tab)).watchedEpisodeIds).toContain('ksatria-senja-sub-indo-episode-3');

    await tab.keyboard.press('Enter');
    await tab.waitForURL(`${app.origin}/watch/robot-sawah-sub-indo-episode-2`);
  });
});

describe('favourites page', () => {
  const weekAnime = (slug: string) => {
    const entry = WEEK.flatMap((day) => day.anime).find((anime) => anime.slug === slug);
    if (!entry) throw new Error(`${slug} left the stand-in week`);
    return entry;
  };
  const favorite = (anime: ReturnType<typeof weekAnime>, seen: number) => ({
    animeId: anime.slug,
    title: anime.title,
    posterUrl: null,
    addedAt: 1,
    seenEpisodeCount: seen,
  });

  it('puts the favourites with the most new episodes first, with badges, and opens a card from the keyboard', async () => {
    const [none, two, five] = ['ksatria-senja-sub-indo', 'robot-sawah-sub-indo', 'klub-panahan-sub-indo'].map(
      weekAnime,
    );
    if (!none || !two || !five) throw new Error('unreachable');
    const tab = await open(
      '/favorites',
      libraryWith({
        favorites: [favorite(none, none.episodes), favorite(two, two.episodes - 2), favorite(five, five.episodes - 5)],
      }),
    );
    const titles = tab.locator('.poster-grid .anime-card__title');
    // The counts arrive with each favourite's details.
    await expect.poll(() => titles.allInnerTexts(), { timeout: 15_000 }).toEqual([five.title, two.title, none.title]);
    expect(await tab.locator('.poster-grid .anime-card__tag').allInnerTexts()).toEqual(['+5 baru', '+2 baru']);
    expect(await tab.getByRole('button', { name: 'Anime' }).innerText()).toBe('Anime\n2');
    await tab.getByLabel('2 favorit punya episode atau chapter baru').first().waitFor();

    // The list's controls stand between the tabs and the grid; the first card follows the last of them.
    await tab.getByLabel('Saring').focus();
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('Enter');
    await tab.waitForURL(`${app.origin}/anime/${five.slug}`);
  });

  it('counts every episode of a favourite as seen once one is opened on the watch page, so its badge goes', async () => {
    const anime = weekAnime('robot-sawah-sub-indo');
    // Straight to the episode: the anime page would count them itself.
    const tab = await open(
      `/watch/${anime.slug}-episode-2`,
      libraryWith({ favorites: [favorite(anime, anime.episodes - 2)] }),
    );
    await expect
      .poll(async () => ((await storedLibrary(tab)).favorites as { seenEpisodeCount: number }[])[0]?.seenEpisodeCount, {
        timeout: 15_000,
      })
      .toBe(anime.episodes);

    await tab.getByRole('link', { name: 'Favorit' }).first().click();
    await tab.locator('.poster-grid .anime-card__title').getByText(anime.title).waitFor();
    expect(await tab.locator('.poster-grid .anime-card__tag').count()).toBe(0);
  });
});
