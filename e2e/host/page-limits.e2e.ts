import { existsSync, readdirSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { fetchInApp } from './bridge-call';
import { loopbackHttps, type LoopbackHttps } from './loopback-https';

const PIXEL = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=',
  'base64',
);

/** Every file under a folder, as paths relative to it. */
function filesUnder(folder: string): string[] {
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name).slice(folder.length + 1));
}

let app: AppWindow | undefined;
let plain: Server;
let plainOrigin: string;
let secure: LoopbackHttps;
const plainHits: string[] = [];
let attachmentsSent = 0;

beforeAll(async () => {
  plain = createServer((request, response) => {
    plainHits.push(request.url ?? '');
    response.setHeader('Content-Type', 'image/png');
    response.end(PIXEL);
  });
  await new Promise<void>((done) => plain.listen(0, '127.0.0.1', done));
  plainOrigin = `http://127.0.0.1:${(plain.address() as AddressInfo).port}`;
  secure = await loopbackHttps((request, response) => {
    if (request.url === '/pixel.png') {
      response.setHeader('Content-Type', 'image/png');
      response.end(PIXEL);
    } else if (request.url === '/attachment') {
      response.setHeader('Content-Type', 'application/octet-stream');
      response.setHeader('Content-Disposition', 'attachment; filename="planted.desktop"');
      response.end(Buffer.alloc(65536, 65), () => attachmentsSent++);
    } else {
      response.setHeader('Content-Type', 'text/html');
      response.end('<!doctype html><p>pemutar</p>');
    }
  });
});
afterAll(async () => {
  await secure.close();
  await new Promise((done) => plain.close(done));
});
afterEach(async () => {
  await app?.close();
  app = undefined;
});

describe("what the page may load", () => {
  it('keeps our own scripts, styles, fonts and response bodies, and https pictures and frames', async () => {
    app = await AppWindow.launch();
    const seen = await app.executeAsync<Record<string, unknown>>(
      `
      const [secure, done] = arguments;
      const picture = new Image();
      const loaded = new Promise((settle) => { picture.onload = () => settle(true); picture.onerror = () => settle(false); });
      picture.src = secure + '/pixel.png';
      const frame = document.createElement('iframe');
      const framed = new Promise((settle) => { frame.onload = () => settle(true); });
      frame.src = secure + '/player';
      document.body.append(frame);
      Promise.all([loaded, framed, document.fonts.ready]).then(([picture, frame]) => done({
        picture,
        frame,
        styled: getComputedStyle(document.body).fontFamily.includes('Barlow'),
        fonts: [...document.fonts].some((font) => font.status === 'loaded'),
        drawn: document.getElementById('root').childElementCount > 0,
      }));
    `,
      secure.origin,
    );
    expect(seen).toEqual({ picture: true, frame: true, styled: true, fonts: true, drawn: true });
    // A response's body reaches the page under this policy.
    expect((await fetchInApp(app, `${secure.origin}/player`)).body).toContain('pemutar');
  });
});

describe("what the page may not load or start", () => {
  it('refuses plain-http pictures, inline and evaluated scripts, and outside connections', async () => {
    app = await AppWindow.launch();
    const seen = await app.executeAsync<Record<string, unknown>>(
      `
      const [plain, secure, done] = arguments;
      const violated = [];
      document.addEventListener('securitypolicyviolation', (event) => violated.push(event.effectiveDirective));
      const picture = new Image();
      const loaded = new Promise((settle) => { picture.onload = () => settle(true); picture.onerror = () => settle(false); });
      picture.src = plain + '/pixel.png';
      const inline = document.createElement('script');
      inline.textContent = 'window.inlineRan = true';
      document.head.append(inline);
      let evaluated = false;
      try { evaluated = eval('true'); } catch { evaluated = false; }
      const fetched = fetch(secure + '/pixel.png').then(() => true, () => false);
      const based = document.createElement('base');
      based.href = secure + '/';
      document.head.append(based);
      Promise.all([loaded, fetched]).then(([picture, fetched]) => done({
        picture,
        fetched,
        inline: window.inlineRan === true,
        evaluated,
        base: document.baseURI.startsWith('app://localhost/'),
        // A refused base is not always reported; the base staying ours is what counts.
        violated: [...new Set(violated)].filter((directive) => directive !== 'base-uri').sort(),
      }));
    `,
      plainOrigin,
      secure.origin,
    );
    expect(seen).toEqual({
      picture: false,
      fetched: false,
      inline: false,
      evaluated: false,
      base: true,
      violated: ['connect-src', 'img-src', 'script-src', 'script-src-elem'],
    });
    expect(plainHits).toEqual([]);
  });

  it('cancels a download a framed page starts', async () => {
    app = await AppWindow.launch();
    await app.executeAsync(
      `
      const [secure, done] = arguments;
      const frame = document.createElement('iframe');
      frame.src = secure + '/attachment';
      document.body.append(frame);
      setTimeout(done, 2500);
    `,
      secure.origin,
    );
    // The page was answered in full, and nothing of it was saved anywhere.
    expect(attachmentsSent).toBe(1);
    expect(filesUnder(app.home).filter((path) => path.includes('planted'))).toEqual([]);
  });
});
