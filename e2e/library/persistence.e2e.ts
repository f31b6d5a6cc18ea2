import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:https';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';

const ANIME_ID = 'rezero-s3-sub-indo';
const detailPage = readFileSync(
  join(import.meta.dirname, '../../ui/adapters/otakudesu/fixtures/anime-rezero.html'),
  'utf8',
);
const FIRST_LISTED = '<li><span><a href="https://otakudesu.blog/episode/rzero-s3-episode-16-sub-indo/">';

/** The same page two episodes later. */
function withTwoMoreEpisodes(page: string): string {
  const fresh = [18, 17]
    .map(
      (n) =>
        `<li><span><a href="https://otakudesu.blog/episode/rzero-s3-episode-${n}-sub-indo/">Episode ${n}</a></span></li>`,
    )
    .join('');
  return page.replace(FIRST_LISTED, fresh + FIRST_LISTED);
}

/** A loopback stand-in of the anime source serving one detail page. */
async function animeSource(page: () => string): Promise<{ server: Server; origin: string }> {
  const tls = testTls();
  const server = createServer({ key: tls.key, cert: tls.cert }, (request, response) => {
    if (request.url !== `/anime/${ANIME_ID}/`) return void response.writeHead(404).end();
    response.writeHead(200, { 'content-type': 'text/html; charset=UTF-8' }).end(page());
  });
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  const address = server.address();
  if (typeof address !== 'object' || !address) throw new Error('no address');
  return { server, origin: `https://127.0.0.1:${address.port}` };
}

function notificationBodies(): string[] {
  const history = JSON.parse(execFileSync('dunstctl', ['history'], { encoding: 'utf8' })) as {
    data: { body: { data: string } }[][];
  };
  return (history.data[0] ?? []).map((notification) => notification.body.data);
}

function storedLibrary(app: AppWindow): Promise<unknown> {
  return app.execute<unknown>('return JSON.parse(localStorage.getItem("nontaru:library"))');
}

describe('the library in the real window', () => {
  // Our own notification daemon on the test's session bus and display, so its history can be read.
  let daemon: ChildProcess | undefined;
  beforeAll(() => {
    daemon = spawn('dunst', [], { stdio: 'ignore' });
    execFileSync('gdbus', ['wait', '--session', '--timeout', '10', 'org.freedesktop.Notifications']);
  });
  afterAll(() => {
    daemon?.kill();
  });

  let app: AppWindow | undefined;
  let server: Server | undefined;
  afterEach(async () => {
    await app?.close();
    server?.close();
    app = undefined;
  });

  it('keeps what the store committed across restarts, and the watcher announces from the loaded counts', async () => {
    let page = detailPage;
    const source = await animeSource(() => page);
    server = source.server;
    const env = { SNL_TEST_CA_FILE: testTls().caFile };

    app = await AppWindow.launch({ env });
    const favorite = { animeId: ANIME_ID, title: 'Re:Zero Season 3', addedAt: 1, seenEpisodeCount: null };
    await app.execute(
      `localStorage.setItem('nontaru:library', arguments[0]);
       localStorage.setItem('nontaru:otakudesu-domain', arguments[1]);`,
      JSON.stringify({ version: 1, favorites: [favorite] }),
      source.origin,
    );

    // The stored record and the moved source are read at start: the watcher gives the favourite
    // its first count (4 episodes listed) and the store writes the whole record.
    app = await app.restart({ env });
    await app.waitFor(`JSON.parse(localStorage.getItem('nontaru:library')).favorites[0].seenEpisodeCount === 4`);

    page = withTwoMoreEpisodes(detailPage);
    app = await app.restart({ env });
    expect(((await storedLibrary(app)) as { favorites: unknown[] }).favorites[0]).toMatchObject({
      seenEpisodeCount: 4,
    });

    // Announced from the loaded seen count: 4 + 2 new = 6, stored before the notification is sent.
    await app.waitFor(`JSON.parse(localStorage.getItem('nontaru:library')).favorites[0].notifiedEpisodeCount === 6`);
    expect(await storedLibrary(app)).toEqual({
      version: 1,
      history: [],
      favorites: [{ ...favorite, posterUrl: null, seenEpisodeCount: 4, notifiedEpisodeCount: 6 }],
      watchedEpisodeIds: [],
      progress: {},
      preferredQuality: null,
      reading: [],
      readChapterIds: [],
      mangaFavorites: [],
    });
    await expect.poll(notificationBodies, { timeout: 10_000 }).toContain('2 episode baru sudah rilis');
  });
});
