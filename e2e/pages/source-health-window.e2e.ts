import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow, freePort } from '../support/app-window';
import { html, startStandins, type Standins, type StandinName } from '../standins';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
});

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

// The sites the pages reach; the sources file is asked at every start and is left out.
const SITES: StandinName[] = ['oploverz', 'komiku', 'komikuApi', 'kitsu'];
const logLengths = () => SITES.map((site) => standins.sites[site].log.length);

const SHOWN_STATES = `return Object.fromEntries([...document.querySelectorAll('.settings-sources li')].map(
  (row) => [row.getAttribute('aria-label'), row.querySelector('.settings-source__state').textContent]))`;

const NOTE_IS = (text: string) =>
  `document.querySelector('[role=alert] .error-box__note')?.textContent === ${JSON.stringify(text)}`;

describe('source health from the app’s own traffic', () => {
  it('shows a stopped site as unreachable, a changed one as changed and a slow one as slow, asking nothing more', async () => {
    // Otakudesu has stopped: its address leads to a port where nothing listens.
    const stopped = `https://127.0.0.1:${await freePort()}`;
    standins.serve(
      'oploverz',
      '/movie/kimi-no-na-wa',
      html('<html><body><main><p>Tampilan baru</p></main></body></html>'),
    );
    standins.slow('komikuApi', '/', 6_000);

    app = await AppWindow.launch();
    await app.execute('for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)', {
      ...standins.sourceOverrides,
      'nontaru:otakudesu-domain': stopped,
    });
    await app.reload();
    await app.waitForLoad();
    const oploverzBefore = standins.sites.oploverz.log.length;
    const komikuApiBefore = standins.sites.komikuApi.log.length;

    await app.navigate('app://localhost/movie/kimi-no-na-wa');
    await app.waitFor(NOTE_IS('Halaman Oploverz berubah; pembaruan aplikasi diperlukan.'), 30_000);
    await app.navigate('app://localhost/manga');
    await app.waitFor('document.querySelector(".manga-card")', 30_000);
    await app.navigate('app://localhost/anime/sousou-frieren-s2-sub-indo');
    await app.waitFor(NOTE_IS('Otakudesu sedang tidak bisa dihubungi.'), 30_000);
    await app.screenshot('source-health-anime-down');

    const beforeSettings = logLengths();
    await app.click('css selector', 'a[href="/settings"]');
    await app.waitFor('document.querySelector(".settings-sources")');
    expect(await app.execute<Record<string, string>>(SHOWN_STATES)).toMatchObject({
      Otakudesu: 'Tidak bisa dihubungi',
      Oploverz: 'Halaman berubah',
      'Komiku (daftar)': 'Lambat',
    });
    await app.execute('document.querySelector(".settings-sources").scrollIntoView({ block: "center" })');
    await app.screenshot('source-health-settings');

    // Showing the states asked no site anything, and the pages asked only for what they show.
    expect(logLengths()).toEqual(beforeSettings);
    expect(new Set(standins.sites.oploverz.log.slice(oploverzBefore))).toEqual(new Set(['GET /movie/kimi-no-na-wa']));
    const listed = standins.sites.komikuApi.log.slice(komikuApiBefore);
    expect(listed.length).toBeGreaterThan(0);
    expect(listed.filter((line) => !/^GET \/(manga|other)\//.test(line))).toEqual([]);
  });
});
