import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type ScriptedAnswer, scriptedHost, silence } from './testing/scripted-host';

const STORAGE_KEY = 'nontaru:source-health';

// Each test starts a new window: the module's records begin from what local storage holds.
async function freshWindow(answer: ScriptedAnswer) {
  vi.resetModules();
  const host = await import('../host');
  const source = await import('./index');
  const scripted = scriptedHost(answer);
  host.installHostBackend(scripted);
  const page = (path: string) => `${source.sourceBase('otakudesu')}${path}`;
  const stateOf = (key: 'otakudesu' | 'kitsu') => {
    const health = source.sourceHealth()[key];
    return health ? source.healthState(health) : 'unknown';
  };
  return { source, host: scripted, page, stateOf };
}

async function failureOf(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => expect.unreachable('the request should have failed'),
    (failure: unknown) => failure,
  );
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

describe('the health the source layer records from its own requests', () => {
  it.each<[string, ScriptedAnswer, string, string]>([
    ['a refused connection', () => Promise.reject(new TypeError('Connection refused')), 'connect', 'down'],
    [
      'a refused certificate',
      () => Promise.reject(new Error('certificate refused: SSL certificate problem: self-signed certificate')),
      'certificate',
      'down',
    ],
    ['an error status', () => new Response('busy', { status: 503 }), 'status', 'down'],
    ['an empty page', () => new Response('  \n'), 'unreadable', 'down'],
    ['a silent site', () => silence(), 'timeout', 'slow'],
  ])('%s is recorded as its kind, tagged on the error', async (_, answer, kind, state) => {
    const { source, page, stateOf } = await freshWindow(answer);
    const failure = failureOf(source.fetchHtml(page('/anime/x/')));
    await vi.advanceTimersByTimeAsync(20_000);
    const error = await failure;
    expect([source.failureKindOf(error), source.failureSourceOf(error), stateOf('otakudesu')]).toEqual([
      kind,
      'otakudesu',
      state,
    ]);
  });

  it('a refused certificate is the site’s fault, said so', async () => {
    const { source, page } = await freshWindow(() => Promise.reject(new Error('certificate refused: bad')));
    expect(await failureOf(source.fetchHtml(page('/')))).toMatchObject({ message: 'Sertifikat situs tidak valid.' });
  });

  it('a missing item is the site answering, and a cancelled request counts for nothing', async () => {
    const { source, page, stateOf } = await freshWindow((request) =>
      request.url.endsWith('/gone/') ? new Response('', { status: 404 }) : silence(),
    );
    await failureOf(source.fetchHtml(page('/gone/')));
    expect(stateOf('otakudesu')).toBe('normal');
    const leaving = new AbortController();
    const cancelled = failureOf(source.fetchHtml(page('/slow/'), leaving.signal));
    leaving.abort();
    await cancelled;
    expect(source.sourceHealth().otakudesu).toMatchObject({ lastFailure: null });
  });

  it('an address outside the sources records nothing', async () => {
    const { source } = await freshWindow(() => Promise.reject(new TypeError('refused')));
    const error = await failureOf(source.fetchHtml('https://player.test/embed/1'));
    expect([source.failureSourceOf(error), source.failureKindOf(error), source.sourceHealth()]).toEqual([
      null,
      'connect',
      {},
    ]);
  });

  it('Kitsu is known by its base', async () => {
    const { source, stateOf } = await freshWindow(() => new Response('{"data":[]}'));
    await source.fetchJson(`${source.KITSU_API_BASE}/anime?filter[text]=x`);
    expect(stateOf('kitsu')).toBe('normal');
  });
});

describe('a page the adapter cannot read', () => {
  const notFound = async () => {
    const { ApiError } = await import('./api-error');
    return (): never => {
      throw new ApiError('Anime tidak ditemukan.', 404);
    };
  };

  it('marks its source changed when the adapter gives its not-found sentence for a loaded page', async () => {
    const { source, page, stateOf } = await freshWindow(() => new Response('<html><body>baru</body></html>'));
    const error = await failureOf(source.readPage(page('/anime/x/'), undefined, await notFound()));
    expect([source.failureKindOf(error), stateOf('otakudesu')]).toEqual(['changed', 'changed']);
    // The page arrived, but the site did not work as the app needs: it is not its last working time.
    expect(source.sourceHealth().otakudesu?.lastSuccess).toBeNull();
  });

  it('keeps the kind of a further request that failed while the page was read', async () => {
    const { source, page, stateOf } = await freshWindow((request) =>
      request.url.endsWith('/nonce') ? new Response('x', { status: 500 }) : new Response('<p>ok</p>'),
    );
    const error = await failureOf(
      source.readPage(page('/episode/1/'), undefined, () => source.fetchJson(page('/nonce'))),
    );
    expect([source.failureKindOf(error), stateOf('otakudesu')]).toEqual(['status', 'down']);
  });

  it.each([
    [[], 'changed'],
    [['one'], 'normal'],
  ])('a list page listing %j leaves its source %s', async (items, state) => {
    const { source, page, stateOf } = await freshWindow(() => new Response('<ul></ul>'));
    expect(await source.readListPage(page('/ongoing-anime/'), undefined, () => ({ items }))).toEqual({ items });
    expect(stateOf('otakudesu')).toBe(state);
  });
});

describe('the stored record', () => {
  it('is written once per burst of outcomes, not on every request', async () => {
    const { source, page } = await freshWindow(() => new Response('<p>ok</p>'));
    const writes = vi.spyOn(Storage.prototype, 'setItem');
    await Promise.all([source.fetchHtml(page('/a/')), source.fetchHtml(page('/b/')), source.fetchHtml(page('/c/'))]);
    expect(writes).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(writes.mock.calls.filter(([key]) => key === STORAGE_KEY)).toHaveLength(1);
  });

  it('is the next window’s starting point, and written when the window goes', async () => {
    const first = await freshWindow(() => Promise.reject(new TypeError('refused')));
    await failureOf(first.source.fetchHtml(first.page('/')));
    window.dispatchEvent(new Event('pagehide'));
    const next = await freshWindow(() => silence());
    expect(next.stateOf('otakudesu')).toBe('down');
  });
});
