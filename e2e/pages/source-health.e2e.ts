import { describe, expect, it } from 'vitest';
import { html } from '../standins';
import { appInBrowser } from '../support/app-in-browser';

const app = appInBrowser();
const ANIME = '/anime/sousou-frieren-s2-sub-indo/';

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

  it('shows the error of a page whose site never answers, with no second try', async () => {
    app.standins.slow('otakudesu', '/anime/', 120_000);
    const site = app.standins.sites.otakudesu;
    const before = site.log.length;
    const opened = Date.now();
    const tab = await app.open(ANIME.slice(0, -1));
    await tab
      .getByRole('alert')
      .getByText('Sumber anime tidak merespons. Coba lagi nanti.')
      .waitFor({ timeout: 30_000 });
    // Asked for as the page opened (the test build's double mount may cancel and repeat that ask),
    // and never again once the request ran out its 20 s.
    const asked = site.logTimes.slice(before).filter((_, index) => site.log[before + index] === `GET ${ANIME}`);
    expect(asked.length).toBeGreaterThan(0);
    expect(asked.filter((time) => time - opened > 5_000)).toEqual([]);
    // A time-out says the site is slow, not down: the page adds nothing to its own sentence.
    expect(await tab.locator('.error-box__note').count()).toBe(0);
  });
});
