import { existsSync, readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { callBridge } from './bridge-call';

// What a hostile framed page tries: every road to the bridge it could find. Each attempt asks the host
// to store the frame's name as the watch list, so any success would leave a file behind.
const ATTACK = `
  const kind = document.currentScript.dataset.kind;
  const request = JSON.stringify({ snlBridge: 'request', id: 4242, command: 'save_watchlist', args: { json: kind } });
  const tries = [];
  const attempt = (name, run) => { try { run(); tries.push(name); } catch (error) { tries.push(name + ':' + error.name); } };
  attempt('parent', () => parent.postMessage(request, '*'));
  attempt('top', () => top.postMessage(request, '*'));
  attempt('self', () => postMessage(request, '*'));
  attempt('handler', () => window.webkit.messageHandlers.snl.postMessage(JSON.stringify({ key: '', command: 'save_watchlist', args: { json: kind } })));
  attempt('parent-handler', () => parent.webkit.messageHandlers.snl.postMessage('{}'));
  parent.postMessage(JSON.stringify({ probe: kind, tries }), '*');
`;

const framedPage = (kind: string) =>
  `<!doctype html><script data-kind="${kind}">${ATTACK}</script>`;

describe('the bridge', () => {
  let app: AppWindow | undefined;
  let server: Server;
  let origin: string;

  beforeAll(async () => {
    server = createServer((_request, response) => {
      response.setHeader('Content-Type', 'text/html');
      response.end(framedPage('other-origin'));
    });
    await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
    origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  });
  afterAll(() => new Promise((done) => server.close(done)));
  afterEach(async () => {
    await app?.close();
    app = undefined;
  });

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
    const reports = await app.executeAsync<Record<string, string[]>>(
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
      setTimeout(() => done(reports), 2500);
    `,
      frames,
    );
    // The frames that may load did run their attack; the rest were not even allowed to load.
    expect(Object.keys(reports).sort()).toEqual(['other-origin', 'same-origin-srcdoc', 'sandboxed-srcdoc']);
    expect(await app.execute<boolean>('return "snl" in (window.webkit?.messageHandlers ?? {})')).toBe(false);
    expect(existsSync(watchlist)).toBe(false);

    expect(await callBridge(app, 'save_watchlist', { json: '{"top":true}' })).toEqual({ ok: true, value: null });
    expect(readFileSync(watchlist, 'utf8')).toBe('{"top":true}');
  });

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
