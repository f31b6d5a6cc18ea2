import { describe, expect, it } from 'vitest';
import { html } from '../standins';
import { appInBrowser } from '../support/app-in-browser';

const app = appInBrowser();
const ANIME = '/anime/sousou-frieren-s2-sub-indo/';
const requestsFor = (path: string) => app.standins.sites.otakudesu.log.filter((line) => line === `GET ${path}`);

describe('a failed page says what is known of its site', () => {
  it('under the error of a page whose site fails, that the site cannot be reached', async () => {
    app.standins.fail('otakudesu', '/anime/');
    const tab = await app.open(ANIME.slice(0, -1));
    const alert = tab.getByRole('alert');
    await alert.getByText('Sumber anime mengembalikan error (503).').waitFor();
    expect(await alert.locator('.error-box__note').innerText()).toBe('Otakudesu sedang tidak bisa dihubungi.');
    expect(await alert.getByRole('button', { name: 'Cek pembaruan' }).count()).toBe(0);
  });

  it('under the error of a page that loads without its content, that the site changed and an update is needed', async () => {
    app.standins.serve('otakudesu', ANIME, html('<html><body><main><p>Tampilan baru</p></main></body></html>'));
    const tab = await app.open(ANIME.slice(0, -1));
    const alert = tab.getByRole('alert');
    await alert.getByText('Anime tidak ditemukan.').waitFor();
    expect(await alert.locator('.error-box__note').innerText()).toBe(
      'Halaman Otakudesu berubah; pembaruan aplikasi diperlukan.',
    );
    // This harness has no updater, so the check the button starts fails and says so.
    await alert.getByRole('button', { name: 'Cek pembaruan' }).click();
    await alert.getByText('Tidak bisa mengecek pembaruan.').waitFor();
  });

  it('shows the error of a page whose site never answers after one request, with no second try', async () => {
    app.standins.slow('otakudesu', '/anime/', 120_000);
    const before = requestsFor(ANIME).length;
    const tab = await app.open(ANIME.slice(0, -1));
    await tab
      .getByRole('alert')
      .getByText('Sumber anime tidak merespons. Coba lagi nanti.')
      .waitFor({ timeout: 30_000 });
    expect(requestsFor(ANIME).length - before).toBe(1);
    // A time-out says the site is slow, not down: the page adds nothing to its own sentence.
    expect(await tab.locator('.error-box__note').count()).toBe(0);
  });
});
