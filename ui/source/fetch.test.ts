import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installHostBackend } from '../host';
import { ApiError } from './api-error';
import {
  SOURCE_USER_AGENT,
  fetchHtml,
  fetchJson,
  holdSourceRequests,
  onSourceRequestsReleased,
  postForm,
  sourceFetch,
  sourceRequestsHeld,
} from './fetch';
import { type ScriptedAnswer, scriptedHost, silence, streamingBody } from './testing/scripted-host';

const PAGE = 'https://anime.test/anime/frieren/';
const TIMEOUT = 'Sumber anime tidak merespons. Coba lagi nanti.';
const NO_CONNECTION = 'Tidak dapat terhubung ke sumber anime. Periksa koneksi internet.';

function useHost(answer: ScriptedAnswer) {
  const host = scriptedHost(answer);
  installHostBackend(host);
  return host;
}

async function failureOf(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => expect.unreachable('the request should have failed'),
    (failure: unknown) => failure,
  );
}

function expectApiError(failure: unknown, message: string, status?: number) {
  expect(failure).toBeInstanceOf(ApiError);
  expect(failure).toMatchObject({ name: 'ApiError', message, status });
}

const exchanges = {
  fetchHtml: (signal?: AbortSignal) => fetchHtml(PAGE, signal),
  fetchJson: (signal?: AbortSignal) => fetchJson(PAGE, {}, signal),
  postForm: (signal?: AbortSignal) => postForm(PAGE, { action: 'x' }, PAGE, signal),
};

describe('failures of every exchange', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  describe.each(Object.entries(exchanges))('%s', (_, run) => {
    it.each([
      [503, 'Sumber anime mengembalikan error (503).'],
      [404, 'Sumber anime mengembalikan error (404).'],
      [302, 'Sumber anime mengembalikan error (302).'],
    ])('an answer with status %i carries the status', async (status, message) => {
      useHost(() => new Response('<html>gone</html>', { status }));
      expectApiError(await failureOf(run()), message, status);
    });

    it('a host that cannot connect gives the connection text without status', async () => {
      useHost(() => Promise.reject(new TypeError('name not resolved')));
      expectApiError(await failureOf(run()), NO_CONNECTION);
    });

    it('a head still missing at 20 seconds gives the time-out text', async () => {
      useHost(() => silence());
      let settled = false;
      const failure = failureOf(run()).finally(() => (settled = true));
      await vi.advanceTimersByTimeAsync(19_999);
      expect(settled).toBe(false);
      await vi.advanceTimersByTimeAsync(1);
      expectApiError(await failure, TIMEOUT);
    });

    it('a cancellation before the request passes through unchanged', async () => {
      const host = useHost(() => new Response('{}'));
      const controller = new AbortController();
      const reason = new DOMException('left the page', 'AbortError');
      controller.abort(reason);
      expect(await failureOf(run(controller.signal))).toBe(reason);
      expect(host.requests).toHaveLength(1);
    });

    it('a cancellation while waiting for the head passes through unchanged', async () => {
      useHost(() => silence());
      const controller = new AbortController();
      const failure = failureOf(run(controller.signal));
      await vi.advanceTimersByTimeAsync(1_000);
      const reason = new DOMException('left the page', 'AbortError');
      controller.abort(reason);
      expect(await failure).toBe(reason);
    });

    it('a cancellation while the body streams passes through unchanged', async () => {
      useHost(({ signal }) => new Response(streamingBody(['{"partial":'], signal)));
      const controller = new AbortController();
      const failure = failureOf(run(controller.signal));
      await vi.advanceTimersByTimeAsync(3_000);
      const reason = new DOMException('left the page', 'AbortError');
      controller.abort(reason);
      expect(await failure).toBe(reason);
    });
  });

  it.each(Object.entries(exchanges))('%s leaves no timer behind once it has finished', async (_, run) => {
    useHost(() => new Response('{"ok":true}'));
    await run();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('a page arriving after 5 seconds and still streaming at 20 gives the time-out text, not a partial page', async () => {
    useHost(
      ({ signal }) =>
        new Promise<Response>((resolve) =>
          setTimeout(() => resolve(new Response(streamingBody(['<html><body><h1>Frieren</h1>'], signal))), 5_000),
        ),
    );
    const failure = failureOf(fetchHtml(PAGE));
    await vi.advanceTimersByTimeAsync(20_000);
    expectApiError(await failure, TIMEOUT);
  });

  it.each([
    ['fetchJson', () => fetchJson(PAGE), 'Respons bukan JSON yang valid.'],
    ['postForm', () => postForm(PAGE, {}, PAGE), 'Respons sumber anime bukan JSON yang valid.'],
  ])('a JSON body cut off by the time-out in %s is not valid JSON', async (_, run, message) => {
    useHost(({ signal }) => new Response(streamingBody(['{"a":'], signal)));
    const failure = failureOf(run());
    await vi.advanceTimersByTimeAsync(20_000);
    expectApiError(await failure, message);
  });
});

describe('fetchHtml', () => {
  it('parses the page without resolving its links', async () => {
    const host = useHost(
      () => new Response('<html><head><title>Sousou no Frieren – é</title></head><a href="/anime/x/">x</a></html>'),
    );
    const doc = await fetchHtml(PAGE);
    expect(doc.title).toBe('Sousou no Frieren – é');
    expect(doc.querySelector('a')?.getAttribute('href')).toBe('/anime/x/');
    expect(host.requests[0]).toMatchObject({ url: PAGE, method: 'GET', headers: { 'User-Agent': SOURCE_USER_AGENT } });
  });

  it.each(['', '  \n\t\r\n  '])('a blank page %j gives the empty-page text', async (body) => {
    useHost(() => new Response(body));
    expectApiError(await failureOf(fetchHtml(PAGE)), 'Sumber anime mengembalikan halaman kosong.');
  });
});

describe('fetchJson', () => {
  it('sends the extra headers beside the user agent and parses the answer', async () => {
    const host = useHost(() => new Response('{"data":[1,2]}'));
    await expect(fetchJson(PAGE, { Accept: 'application/vnd.api+json' })).resolves.toEqual({ data: [1, 2] });
    expect(host.requests[0]?.headers).toEqual({
      'User-Agent': SOURCE_USER_AGENT,
      Accept: 'application/vnd.api+json',
    });
  });

  it('an HTML error page answered with 200 is not valid JSON', async () => {
    useHost(() => new Response('<html><body>Cloudflare</body></html>'));
    expectApiError(await failureOf(fetchJson(PAGE)), 'Respons bukan JSON yang valid.');
  });
});

describe('postForm', () => {
  it('posts the fields in order with "+" for spaces, with Origin and Referer', async () => {
    const host = useHost(() => new Response('{"data":"ok"}'));
    const answer = await postForm(
      'https://anime.test:8443/wp-admin/admin-ajax.php?x=1',
      [
        ['nonce', 'a b&c=d'],
        ['action', 'aa1208d27f29ca340c92c66d1926f13f'],
        ['id', 'ü/+'],
      ],
      'https://anime.test:8443/episode/frieren-episode-1/',
    );
    expect(answer).toEqual({ data: 'ok' });
    expect(host.requests[0]).toMatchObject({
      method: 'POST',
      body: 'nonce=a+b%26c%3Dd&action=aa1208d27f29ca340c92c66d1926f13f&id=%C3%BC%2F%2B',
      headers: {
        'User-Agent': SOURCE_USER_AGENT,
        'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8',
        Origin: 'https://anime.test:8443',
        Referer: 'https://anime.test:8443/episode/frieren-episode-1/',
      },
    });
  });

  it('an HTML answer is reported with the form post text', async () => {
    useHost(() => new Response('<html></html>'));
    expectApiError(await failureOf(postForm(PAGE, {}, PAGE)), 'Respons sumber anime bukan JSON yang valid.');
  });
});

describe('sourceFetch', () => {
  it('cancelling one caller aborts only the requests given its signal', async () => {
    const host = useHost(({ url }) => (url.endsWith('slow') ? silence() : new Response('ok')));
    const leaving = new AbortController();
    const cancelled = failureOf(sourceFetch('https://anime.test/slow', { signal: leaving.signal }));
    const other = sourceFetch('https://anime.test/fast', { signal: new AbortController().signal });
    leaving.abort('gone');
    expect(await cancelled).toBe('gone');
    await expect((await other).text()).resolves.toBe('ok');
    expect(host.requests.map((request) => request.signal?.aborted)).toEqual([true, false]);
  });

  describe('held requests', () => {
    afterEach(() => holdSourceRequests(Promise.resolve()));

    it('reach the host only once the hold ends; one cancelled meanwhile ends with its reason', async () => {
      const host = useHost(() => new Response('ok'));
      const released = vi.fn();
      const stopListening = onSourceRequestsReleased(released);
      let open: () => void = () => undefined;
      holdSourceRequests(new Promise<void>((done) => (open = done)));
      expect(sourceRequestsHeld()).toBe(true);
      const leaving = new AbortController();
      const cancelled = failureOf(sourceFetch('https://anime.test/left', { signal: leaving.signal }));
      const waiting = sourceFetch('https://anime.test/list');
      await new Promise((turn) => setTimeout(turn, 0));
      expect(host.requests).toEqual([]);
      leaving.abort('gone');
      open();
      expect(await cancelled).toBe('gone');
      await expect((await waiting).text()).resolves.toBe('ok');
      expect(host.requests.map((request) => [request.url, request.signal?.aborted])).toEqual([
        ['https://anime.test/left', true],
        ['https://anime.test/list', false],
      ]);
      expect(sourceRequestsHeld()).toBe(false);
      expect(released).toHaveBeenCalledOnce();
      stopListening();
    });

    it('go out when the hold fails', async () => {
      useHost(() => new Response('ok'));
      holdSourceRequests(Promise.reject(new Error('no frame')));
      await expect((await sourceFetch('https://anime.test/list')).text()).resolves.toBe('ok');
    });
  });
});
