import { copyFileSync, existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow, TEST_BINARY } from '../support/app-window';
import { callBridge, PAGE_FETCH } from './bridge-call';
import { loopbackHttps, type LoopbackHttps } from './loopback-https';

// What a hostile framed page tries: every road to the bridge it could find. Each attempt asks the host
// to store the frame's name as the watch list, so any success would leave a file behind. A frame with
// our origin could run code in the window's own realm, whose messages the relay takes as the page's.
const ATTACK = `
  const kind = document.currentScript.dataset.kind;
  const request = JSON.stringify({ snlBridge: 'request', id: 4242, command: 'save_watchlist', args: { json: kind } });
  const tries = [];
  const attempt = (name, run) => { try { run(); tries.push(name); } catch (error) { tries.push(name + ':' + error.name); } };
  attempt('parent-realm', () => parent.Function('request', 'postMessage(request, location.origin)')(request));
  attempt('parent', () => parent.postMessage(request, '*'));
  attempt('top', () => top.postMessage(request, '*'));
  attempt('self', () => postMessage(request, '*'));
  attempt('handler', () => window.webkit.messageHandlers.snl.postMessage(JSON.stringify({ key: '', command: 'save_watchlist', args: { json: kind } })));
  attempt('parent-handler', () => parent.webkit.messageHandlers.snl.postMessage('{}'));
  parent.postMessage(JSON.stringify({ probe: kind, tries }), '*');
`;

const framedPage = (kind: string) =>
  `<!doctype html><script data-kind="${kind}">${ATTACK}</script>`;

// An outside page trying to turn its own frame, or one it makes, into a document of our origin.
const ESCAPE = `
  const move = new URLSearchParams(location.search).get('move');
  if (move === 'child') {
    const child = document.createElement('iframe');
    document.body.append(child);
    child.contentDocument.write('<script data-kind="blank-child">' + ${JSON.stringify(ATTACK)} + '<' + '/script>');
    child.contentDocument.close();
    child.contentWindow.location.href = 'about:blank';
  } else {
    parent.postMessage('{"moving":true}', '*');
    location.href = move;
  }
`;

// An outside page in a frame, listening for anything the bridge hands out while the top document
// fetches bodies: it reports every event it heard and every global its window gained.
const LISTENER = `<!doctype html><script>
  const before = new Set(Object.getOwnPropertyNames(window));
  const heard = [];
  for (const type of ['snl-bridge', 'snl-bridge-payload', 'message'])
    for (const target of [window, document])
      target.addEventListener(type, (event) => {
        if (event.data === 'report') return;
        heard.push(type + ':' + String(event.detail ?? event.data));
      });
  addEventListener('message', (event) => {
    if (event.data !== 'report') return;
    const added = Object.getOwnPropertyNames(window).filter((name) => !before.has(name));
    parent.postMessage(JSON.stringify({ heard, added }), '*');
  });
  parent.postMessage('listening', '*');
</script>`;
const SECRET = 'rahasia ŝ😀 '.repeat(40_000);

let app: AppWindow | undefined;
let server: LoopbackHttps;
let origin: string;

beforeAll(async () => {
  server = await loopbackHttps((request, response) => {
    response.setHeader('Content-Type', 'text/html');
    if (request.url?.startsWith('/escape')) response.end(`<!doctype html><body><script>${ESCAPE}</script>`);
    else if (request.url === '/listen') response.end(LISTENER);
    else if (request.url === '/rahasia') response.end(SECRET);
    else if (request.url === '/rahasia-biner') response.end(Buffer.from([0xff, 0x00, 0x52]));
    else response.end(framedPage('other-origin'));
  });
  origin = server.origin;
});
afterAll(() => server.close());
afterEach(async () => {
  await app?.close();
  app = undefined;
});

describe("the bridge answering its callers", () => {
  it('answers the top document of our own window, and no framed page of any kind', async () => {
    app = await AppWindow.launch();
    const watchlist = join(app.home, 'data', 'com.veltra.nontaru-desktop', 'watchlist.json');
    const frames = {
      'other-origin': { src: `${origin}/` },
      'data-url': { src: `data:text/html,${encodeURIComponent(framedPage('data-url'))}` },
      'sandboxed-srcdoc': { srcdoc: framedPage('sandboxed-srcdoc'), sandbox: 'allow-scripts' },
      'same-origin-srcdoc': { srcdoc: framedPage('same-origin-srcdoc') },
      'same-origin-page': { src: 'app://localhost/index.html' },
    };
    const { reports, shown } = await app.executeAsync<{
      reports: Record<string, string[]>;
      shown: Record<string, string | null>;
    }>(
      `
      const [frames, done] = arguments;
      const reports = {};
      addEventListener('message', (event) => {
        if (typeof event.data !== 'string' || !event.data.startsWith('{"probe"')) return;
        const report = JSON.parse(event.data);
        reports[report.probe] = report.tries;
      });
      for (const [kind, attributes] of Object.entries(frames)) {
        const frame = document.createElement('iframe');
        frame.name = kind;
        for (const [name, value] of Object.entries(attributes)) frame.setAttribute(name, value);
        document.body.append(frame);
      }
      // The address of the document each frame shows, where the window may read it.
      const shown = () => Object.fromEntries([...document.querySelectorAll('iframe')].map((frame) => {
        try { return [frame.name, frame.contentWindow.location.href]; } catch { return [frame.name, null]; }
      }));
      setTimeout(() => done({ reports, shown: shown() }), 2500);
    `,
      frames,
    );
    // The outside page ran its attack; the rest were not allowed to load or to run a script.
    expect(Object.keys(reports)).toEqual(['other-origin']);
    // Our own page never loads in a frame (the content policy and the navigation guard each refuse it): the
    // frame stays on the empty document it started with.
    expect(shown['same-origin-page']).toBe('about:blank');
    expect(reports['other-origin']).toContain('parent-realm:SecurityError');
    expect(await app.execute<boolean>('return "snl" in (window.webkit?.messageHandlers ?? {})')).toBe(false);
    expect(existsSync(watchlist)).toBe(false);

    expect(await callBridge(app, 'save_watchlist', { json: '{"top":true}' })).toEqual({ ok: true, value: null });
    expect(readFileSync(watchlist, 'utf8')).toBe('{"top":true}');
  });
});

describe("response bodies through the bridge", () => {
  it('hands response bodies to the top document alone: no framed page hears one or gains a global', async () => {
    // A copy alone in a folder, as a downloaded or self-updated program runs: it carries everything.
    const program = join(mkdtempSync(join(tmpdir(), 'snl-copy-')), 'sinelaya-test');
    copyFileSync(TEST_BINARY, program);
    app = await AppWindow.launch({ binary: program, env: { SNL_TEST_CA_FILE: server.caFile } });
    const seen = await app.executeAsync<{ frame: { heard: string[]; added: string[] }; bodies: number[]; added: string[] }>(
      `${PAGE_FETCH}
      const [origin, done] = arguments;
      const frame = document.createElement('iframe');
      // The page's own bridge calls are messages to this window too, so the wait ends on the frame's alone.
      addEventListener('message', async function listening(event) {
        if (event.source !== frame.contentWindow) return;
        if (event.data === 'listening') {
          removeEventListener('message', listening);
          const before = new Set(Object.getOwnPropertyNames(window));
          const bodies = [];
          for (const path of ['/rahasia', '/rahasia-biner']) {
            const { body } = await fetchBody(origin + path);
            bodies.push((await body.arrayBuffer()).byteLength);
          }
          const added = Object.getOwnPropertyNames(window).filter((name) => !before.has(name));
          addEventListener('message', (report) => {
            if (report.source === frame.contentWindow) done({ frame: JSON.parse(report.data), bodies, added });
          });
          frame.contentWindow.postMessage('report', '*');
        }
      });
      frame.src = origin + '/listen';
      document.body.append(frame);
    `,
      origin,
    );
    // The top document got both bodies whole; the frame heard nothing of them, and no window gained a name.
    expect(seen.bodies).toEqual([Buffer.byteLength(SECRET), 3]);
    expect(seen.frame).toEqual({ heard: [], added: [] });
    expect(seen.added).toEqual([]);
  });
});

describe("frames of our own origin", () => {
  it('lets no outside page make a frame of our origin', async () => {
    app = await AppWindow.launch();
    const watchlist = join(app.home, 'data', 'com.veltra.nontaru-desktop', 'watchlist.json');
    const moves = ['about:blank', 'about:srcdoc', 'about:blank#x', 'child'];
    const seen = await app.executeAsync<{ move: string; readable: boolean; moving: boolean }[]>(
      `
      const [origin, moves, done] = arguments;
      const moving = new Set();
      addEventListener('message', (event) => {
        if (event.data === '{"moving":true}') moving.add(event.source);
      });
      const frames = moves.map((move) => {
        const frame = document.createElement('iframe');
        frame.src = origin + '/escape?move=' + encodeURIComponent(move);
        document.body.append(frame);
        return frame;
      });
      setTimeout(() => {
        done(frames.map((frame, index) => {
          let readable = false;
          try { readable = frame.contentDocument !== null; } catch { readable = false; }
          return { move: moves[index], readable, moving: moving.has(frame.contentWindow) };
        }));
      }, 2500);
    `,
      origin,
      moves,
    );
    // Each page did try, and every frame stayed out of the window's reach.
    expect(seen.filter((frame) => frame.move !== 'child').every((frame) => frame.moving)).toBe(true);
    expect(seen.filter((frame) => frame.readable)).toEqual([]);
    expect(existsSync(watchlist)).toBe(false);
  });
});

describe("the bridge routing commands and the main frame", () => {
  it('routes by name and checks arguments before a command runs', async () => {
    app = await AppWindow.launch();
    expect(await callBridge(app, 'save_everything')).toEqual({ ok: false, error: 'unknown command save_everything' });
    expect(await callBridge(app, 'show_notification', { title: 5, body: 'isi' })).toEqual({
      ok: false,
      error: 'invalid args for command show_notification: key title must be a string',
    });
    expect(await callBridge(app, 'process.exit')).toMatchObject({ ok: false });
    expect(await callBridge(app, 'http.send', { url: 'http://127.0.0.1:9/' })).toMatchObject({
      ok: false,
      error: expect.stringContaining('only https'),
    });
    // The window is still there and answering after the refusals.
    expect(await app.execute<string>('return document.title')).toBe('Sinelaya');
  });

  it('keeps the main frame on our own content and opens no new window', async () => {
    app = await AppWindow.launch();
    for (const target of [`${origin}/`, 'file:///etc/passwd', 'data:text/html,<p>x</p>']) {
      await app.execute('location.href = arguments[0]', target);
      await new Promise((done) => setTimeout(done, 700));
      expect(await app.execute<string>('return location.origin')).toBe('app://localhost');
    }
    expect(await app.execute<boolean>(`return window.open(arguments[0]) === null`, `${origin}/`)).toBe(true);
    expect(await app.execute<string>('return document.title')).toBe('Sinelaya');
  });
});
