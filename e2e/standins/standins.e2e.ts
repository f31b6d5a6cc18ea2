import { get } from 'node:https';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fetchInApp } from '../host/bridge-call';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';
import { NONCE, NONCE_ACTION, startStandins, type Standins } from './index';

let standins: Standins;
let app: AppWindow;

beforeAll(async () => {
  standins = await startStandins();
  app = await AppWindow.launch({ env: { SNL_TEST_CA_FILE: testTls().caFile } });
});
afterAll(async () => {
  await app?.close();
  await standins?.close();
});

/** One exchange through the app's own HTTP client, the body read to the end. */
async function hostRequest(
  url: string,
  init: { method?: string; headers?: Record<string, string>; body?: string } = {},
) {
  const { status, body } = await fetchInApp(app, url, init);
  return { status, body };
}

/** The content type a stand-in answers for a picture, asked straight from here. */
function pictureType(url: string): Promise<string | undefined> {
  return new Promise((done, fail) => {
    get(url, { ca: testTls().ca }, (response) => {
      response.resume();
      done(response.headers['content-type']);
    }).once('error', fail);
  });
}

describe('the stand-in sites through the app’s own HTTP client', () => {
  it('serves every site over HTTPS that the test build trusts', async () => {
    const pages: [string, RegExp][] = [
      [`${standins.origins.otakudesu}/`, /class="venz"/],
      [`${standins.origins.oploverz}/series`, /href="\/movie\/kimi-no-na-wa"/],
      [`${standins.origins.komiku}/manga/one-piece-indonesia/`, /id="Daftar_Chapter"/],
      [`${standins.origins.komikuApi}/manga/page/2/`, /class="bge"/],
      [`${standins.origins.kitsu}/api/edge/anime?filter[text]=frieren&page[limit]=3`, /"canonicalTitle"/],
      [`${standins.origins.filedon}/embed/720p-3`, /data-page=/],
      [standins.sourcesFileUrl, /^\{\}$/],
    ];
    for (const [url, content] of pages) {
      const answer = await hostRequest(url);
      expect(answer.status, url).toBe(200);
      expect(answer.body, url).toMatch(content);
    }
  });

  it('answers the nonce post with the headers the app sends', async () => {
    const episode = `${standins.origins.otakudesu}/episode/rzero-s3-episode-15-sub-indo/`;
    const answer = await hostRequest(`${standins.origins.otakudesu}/wp-admin/admin-ajax.php`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8', Referer: episode },
      body: `action=${NONCE_ACTION}`,
    });
    expect(JSON.parse(answer.body)).toEqual({ data: NONCE });
  });

  it('answers 503 on a route made to fail, and normally again after restoring', async () => {
    standins.fail('komiku', '/manga/');
    expect((await hostRequest(`${standins.origins.komiku}/manga/one-piece-indonesia/`)).status).toBe(503);
    standins.restore();
    expect((await hostRequest(`${standins.origins.komiku}/manga/one-piece-indonesia/`)).status).toBe(200);
  });

  it('serves the saved chapter’s pages, in the site’s "/uploads2/" folder, as real pictures', async () => {
    const chapter = await hostRequest(`${standins.origins.komiku}/one-piece-chapter-1133/`);
    const pages = [...new Set(chapter.body.match(/\/uploads2\/[^"]+\.jpg/g) ?? [])];
    expect(pages.length).toBeGreaterThan(2);
    for (const page of pages) expect(await pictureType(standins.origins.komiku + page), page).toBe('image/jpeg');
  });
});
