import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { answered as value, callBridge, PAGE_FETCH } from './bridge-call';
import { loopbackHttps, type LoopbackHttps } from './loopback-https';

// A large page of text with letters beyond ASCII, a body that is not UTF-8 (every byte value), and
// text that stops being UTF-8 after its first 2 MB, sent with a pause after 1.5 MB, so the host has
// judged part of it text by the time the rest comes.
const BIG_TEXT = Buffer.alloc(3 * 1024 * 1024, 'sinelaya ŝ😀 ');
const BINARY = Buffer.from(Array.from({ length: 300 * 1024 }, (_, index) => (index * 7) % 256));
const LATE_BINARY = Buffer.concat([BIG_TEXT.subarray(0, 2 * 1024 * 1024), Buffer.from([0xff, 0x00]), BIG_TEXT]);
const PAUSE_AFTER = 1536 * 1024;

const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');
// Page script defining `digest(bytes)`: the SHA-256 of the bytes as hex.
const PAGE_DIGEST = `
  const digest = async (bytes) =>
    [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((b) => b.toString(16).padStart(2, '0')).join('');
`;

/** Types a path into the GTK file chooser the app opened, as a user would, and accepts it. */
async function answerFileDialog(title: string, path: string, replaceName: boolean, answered: () => boolean) {
  let id = '';
  for (let tries = 0; !id && tries < 50; tries += 1) {
    await new Promise((done) => setTimeout(done, 200));
    try {
      id = execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], { encoding: 'utf8' }).trim();
    } catch {
      // not shown yet
    }
  }
  if (!id) throw new Error(`no dialog ${title}`);
  // A busy machine maps the dialog before it takes keys, and a Return may only complete the typed
  // name; there is no event to wait for from here, so type the answer again until the pick arrives.
  for (let attempt = 0; attempt < 6 && !answered(); attempt += 1) {
    await new Promise((done) => setTimeout(done, 400));
    execFileSync('xdotool', ['windowfocus', id]);
    // The save dialog's name field holds the suggested name; the open dialog takes a typed path.
    execFileSync('xdotool', ['key', replaceName ? 'ctrl+a' : 'ctrl+l']);
    if (!replaceName) execFileSync('xdotool', ['key', 'ctrl+a']);
    execFileSync('xdotool', ['type', '--delay', '20', path]);
    await new Promise((done) => setTimeout(done, 300));
    execFileSync('xdotool', ['key', 'Return']);
    for (let wait = 0; wait < 10 && !answered(); wait += 1) await new Promise((done) => setTimeout(done, 200));
  }
}

let app: AppWindow;
let server: LoopbackHttps;
let seen: Record<string, string | string[] | undefined> = {};
const home = mkdtempSync(join(tmpdir(), 'snl-home-'));
const files = mkdtempSync(join(tmpdir(), 'snl-files-'));
const opened = join(home, 'opened.txt');

beforeAll(async () => {
  server = await loopbackHttps((request, response) => {
    if (request.url === '/halaman') {
      seen = request.headers;
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'X-Sumber': 'stand-in' });
      response.end('<h1>Halo</h1>');
    } else if (request.url === '/besar') {
      response.end(BIG_TEXT);
    } else if (request.url === '/biner') {
      response.end(BINARY);
    } else if (request.url === '/biner-belakangan') {
      response.write(LATE_BINARY.subarray(0, PAUSE_AFTER));
      setTimeout(() => response.end(LATE_BINARY.subarray(PAUSE_AFTER)), 500);
    } else if (request.url === '/ke-http') {
      response.writeHead(302, { Location: 'http://127.0.0.1:9/' }).end();
    } else {
      response.writeHead(404).end('tidak ada');
    }
  });
  // A mail handler for the URL opener to start: it writes down what it was asked to open.
  mkdirSync(join(home, 'data', 'applications'), { recursive: true });
  mkdirSync(join(home, 'config'), { recursive: true });
  writeFileSync(
    join(home, 'data', 'applications', 'snl-test-mail.desktop'),
    `[Desktop Entry]\nType=Application\nName=Mail\nExec=sh -c 'echo "$1" > ${opened}' sh %u\nMimeType=x-scheme-handler/mailto;\n`,
  );
  writeFileSync(
    join(home, 'config', 'mimeapps.list'),
    '[Default Applications]\nx-scheme-handler/mailto=snl-test-mail.desktop\n',
  );
  app = await AppWindow.launch({ home, env: { SNL_TEST_CA_FILE: server.caFile } });
});
afterAll(async () => {
  await app.close();
  await server.close();
});

describe("the HTTP client, called from the page", () => {
  it('fetches an https page with the headers a page cannot set, and every body byte for byte', async () => {
    const { id } = value(
      await callBridge(app, 'http.send', {
        url: `${server.origin}/halaman`,
        headers: { 'User-Agent': 'Sinelaya Uji', Origin: 'https://anime.example', Referer: 'https://anime.example/x/' },
      }),
    );
    const head = value(await callBridge(app, 'http.head', { id }));
    expect(head).toMatchObject({ status: 200, url: `${server.origin}/halaman` });
    expect(head.headers).toContainEqual(['x-sumber', 'stand-in']);
    expect(seen).toMatchObject({
      'user-agent': 'Sinelaya Uji',
      origin: 'https://anime.example',
      referer: 'https://anime.example/x/',
    });
    expect(await callBridge(app, 'http.body', { id })).toEqual({ ok: true, value: null });
    // A body is handed over once.
    expect(await callBridge(app, 'http.body', { id })).toMatchObject({ ok: false });

    // Every body arrives byte for byte, whether text, binary or text that stops being text.
    const bodies = { besar: BIG_TEXT, biner: BINARY, 'biner-belakangan': LATE_BINARY };
    // As text while it is text, else as bytes.
    const fetched = await app.executeAsync<Record<string, { digest: string; text: boolean }>>(
      `${PAGE_FETCH}${PAGE_DIGEST}
      const [origin, names, done] = arguments;
      (async () => {
        const read = {};
        for (const name of names) {
          const { body } = await fetchBody(origin + '/' + name);
          const text = (body.headers.get('content-type') ?? '').startsWith('text/plain');
          read[name] = { digest: await digest(await body.arrayBuffer()), text };
        }
        done(read);
      })();
    `,
      server.origin,
      Object.keys(bodies),
    );
    for (const [name, bytes] of Object.entries(bodies)) expect(fetched[name]?.digest, name).toBe(sha256(bytes));
    expect(Object.fromEntries(Object.entries(fetched).map(([name, read]) => [name, read.text]))).toEqual({
      besar: true,
      biner: false,
      'biner-belakangan': false,
    });

    const redirected = value(await callBridge(app, 'http.send', { url: `${server.origin}/ke-http` }));
    expect(await callBridge(app, 'http.head', { id: redirected.id })).toMatchObject({
      ok: false,
      error: expect.stringContaining('non-https'),
    });
  });
});

describe("files, the opener and exit, called from the page", () => {
  it('reads and writes only files the user picked in a dialog', async () => {
    const backup = join(files, 'cadangan.json');
    writeFileSync(backup, '{"version":1}');
    expect(await callBridge(app, 'fs.read_file', { path: backup })).toMatchObject({ ok: false });

    let picked = false;
    const picking = callBridge(app, 'dialog.open', { filters: [{ name: 'Cadangan', extensions: ['json'] }] }).finally(
      () => (picked = true),
    );
    await answerFileDialog('Buka berkas', backup, false, () => picked);
    expect(await picking).toEqual({ ok: true, value: backup });
    const read = value(await callBridge(app, 'fs.read_file', { path: backup }));
    expect(Buffer.from(String(read.data), 'base64').toString()).toBe('{"version":1}');

    const target = join(files, 'ekspor.json');
    let saved = false;
    const saving = callBridge(app, 'dialog.save', { filters: [], defaultName: 'sinelaya-cadangan.json' }).finally(
      () => (saved = true),
    );
    await answerFileDialog('Simpan berkas', target, true, () => saved);
    expect(await saving).toEqual({ ok: true, value: target });
    expect(await callBridge(app, 'fs.write_text_file', { path: target, text: '{"ekspor":true}' })).toEqual({
      ok: true,
      value: null,
    });
    expect(readFileSync(target, 'utf8')).toBe('{"ekspor":true}');
    expect(await callBridge(app, 'fs.write_text_file', { path: join(files, '..', 'x'), text: '' })).toMatchObject({
      ok: false,
    });
  });

  it('opens mail addresses with the desktop handler and refuses local paths', async () => {
    expect(await callBridge(app, 'opener.open_url', { url: '/etc/passwd' })).toMatchObject({ ok: false });
    expect(await callBridge(app, 'opener.open_url', { url: 'file:///etc/passwd' })).toMatchObject({ ok: false });
    expect(await callBridge(app, 'opener.open_url', { url: 'mailto:halo@example.com' })).toEqual({
      ok: true,
      value: null,
    });
    for (let tries = 0; tries < 50; tries += 1) {
      try {
        if (readFileSync(opened, 'utf8').trim() === 'mailto:halo@example.com') break;
      } catch {
        // the handler has not written yet
      }
      await new Promise((done) => setTimeout(done, 100));
    }
    expect(readFileSync(opened, 'utf8').trim()).toBe('mailto:halo@example.com');
  });

  it('refuses to exit the application', async () => {
    expect(await callBridge(app, 'process.exit')).toMatchObject({ ok: false });
    expect(await app.execute<string>('return document.title')).toBe('Sinelaya');
  });
});
