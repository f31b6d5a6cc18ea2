import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { MangaBrowsePage } from '../page-models/manga-browse';
import { SettingsPage } from '../page-models/settings';
import { Shell } from '../page-models/shell';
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
    const shell = new Shell(app);
    const oploverzBefore = standins.sites.oploverz.log.length;
    const komikuApiBefore = standins.sites.komikuApi.log.length;

    // Each page is a new document: what the last one learnt comes from its stored record.
    await shell.open('/movie/kimi-no-na-wa');
    await shell
      .pageErrorNote()
      .waitFor({ text: 'Halaman Oploverz berubah; pembaruan aplikasi diperlukan.', timeoutMs: 30_000 });
    await shell.open('/manga');
    await new MangaBrowsePage(app).waitForCovers();
    await shell.open('/anime/sousou-frieren-s2-sub-indo');
    await shell.pageErrorNote().waitFor({ text: 'Otakudesu sedang tidak bisa dihubungi.', timeoutMs: 30_000 });
    await app.screenshot('source-health-anime-down');

    const beforeSettings = logLengths();
    await shell.navigateTo('Pengaturan');
    expect(await new SettingsPage(app).sourceStates()).toMatchObject({
      Otakudesu: 'Tidak bisa dihubungi',
      Oploverz: 'Halaman berubah',
      'Komiku (daftar)': 'Lambat',
    });
    await app.screenshot('source-health-settings');

    // Showing the states asked no site anything, and the pages asked only for what they show.
    expect(logLengths()).toEqual(beforeSettings);
    expect(new Set(standins.sites.oploverz.log.slice(oploverzBefore))).toEqual(new Set(['GET /movie/kimi-no-na-wa']));
    const listed = standins.sites.komikuApi.log.slice(komikuApiBefore);
    expect(listed.length).toBeGreaterThan(0);
    expect(listed.filter((line) => !/^GET \/(manga|other)\//.test(line))).toEqual([]);
  });
});
