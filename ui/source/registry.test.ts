import { QueryClient } from '@tanstack/react-query';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import publishedSources from '../../sources.json';
import { DEFAULT_SOURCE_BASES, SOURCE_KEYS } from './registry';
import { SOURCES_FILE_URL } from './settings';
import { SOURCE_ADDRESSES } from './sites';
import { type ScriptedAnswer, scriptedHost } from './testing/scripted-host';

const DONATE_KEY = 'nontaru:donate-url';

/** The registry as a freshly started script sees it, with its own host. */
async function startRegistry(answer: ScriptedAnswer = () => new Response('{}')) {
  vi.resetModules();
  const host = scriptedHost(answer);
  (await import('../host')).installHostBackend(host);
  return { host, registry: await import('./registry') };
}

function sourcesFile(file: unknown, status = 200): ScriptedAnswer {
  return () => new Response(typeof file === 'string' ? file : JSON.stringify(file), { status });
}

function clientWithCachedQueries() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  client.setQueryData(['anime', 'detail', 'frieren'], { title: 'Frieren' });
  client.setQueryData(['manga', 'list', '1'], []);
  return client;
}

function invalidated(client: QueryClient): boolean[] {
  return client
    .getQueryCache()
    .getAll()
    .map((query) => query.state.isInvalidated);
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.unstubAllEnvs());

describe('bases at start', () => {
  it('takes the origin of a stored https override and ignores anything else', async () => {
    localStorage.setItem('nontaru:otakudesu-domain', 'http://otakudesu.moved');
    localStorage.setItem('nontaru:komiku-domain', 'https://komiku.moved/manga/x/?page=2');
    localStorage.setItem('nontaru:komikuApi-domain', 'api.komiku.moved');
    const { registry } = await startRegistry();
    expect({
      otakudesu: registry.sourceBase('otakudesu'),
      oploverz: registry.sourceBase('oploverz'),
      komiku: registry.sourceBase('komiku'),
      komikuApi: registry.sourceBase('komikuApi'),
    }).toEqual({ ...DEFAULT_SOURCE_BASES, komiku: 'https://komiku.moved' });
  });

  it('the build defaults are the origins of the project sources file', () => {
    const origins = Object.fromEntries(Object.entries(publishedSources).filter(([member]) => member !== 'donate'));
    expect(DEFAULT_SOURCE_BASES).toEqual(origins);
  });

  it.each(SOURCE_ADDRESSES.map((address) => [address.setting, address.key] as const))(
    'the build setting %s replaces the default of %s',
    async (setting, key) => {
      vi.stubEnv(setting, 'https://built.example');
      vi.resetModules();
      const settings = await import('./settings');
      expect(settings.DEFAULT_SOURCE_BASES[key]).toBe('https://built.example');
      expect(
        Object.values(settings.DEFAULT_SOURCE_BASES).filter((base) => base === 'https://built.example'),
      ).toHaveLength(1);
    },
  );

  it('every default is an https origin', () => {
    for (const base of Object.values(DEFAULT_SOURCE_BASES)) expect(new URL(base).origin).toBe(base);
  });

  it('the published sources file names an https origin for every source', async () => {
    const { registry } = await startRegistry(sourcesFile(publishedSources));
    await registry.refreshSources();
    const published: Record<string, string> = publishedSources;
    for (const key of SOURCE_KEYS) expect(registry.sourceBase(key)).toBe(published[key]);
  });
});

describe('refreshSources', () => {
  it('asks the host for the sources file without user agent, time-out or signal', async () => {
    const { host, registry } = await startRegistry();
    await registry.refreshSources();
    expect(host.requests).toEqual([
      { url: SOURCES_FILE_URL, method: 'GET', headers: {}, body: undefined, signal: undefined },
    ]);
  });

  it('a file naming the origin already in use changes nothing', async () => {
    const { registry } = await startRegistry(sourcesFile({ otakudesu: DEFAULT_SOURCE_BASES.otakudesu }));
    const client = clientWithCachedQueries();
    await expect(registry.refreshSources(client)).resolves.toBe(false);
    expect(localStorage.getItem('nontaru:otakudesu-domain')).toBeNull();
    expect(invalidated(client)).toEqual([false, false]);
  });

  it('a new komikuApi origin alone moves that base, stores it and invalidates every query', async () => {
    const { registry } = await startRegistry(sourcesFile({ komikuApi: 'https://api.komiku.moved' }));
    const client = clientWithCachedQueries();
    await expect(registry.refreshSources(client)).resolves.toBe(true);
    expect(registry.sourceBase('komikuApi')).toBe('https://api.komiku.moved');
    expect(registry.sourceBase('komiku')).toBe(DEFAULT_SOURCE_BASES.komiku);
    expect(Object.keys(localStorage)).toEqual(['nontaru:komikuApi-domain']);
    expect(localStorage.getItem('nontaru:komikuApi-domain')).toBe('https://api.komiku.moved');
    expect(invalidated(client)).toEqual([true, true]);
  });

  it('a page address moves the base to its origin', async () => {
    const { registry } = await startRegistry(
      sourcesFile({ otakudesu: 'https://otakudesu.moved:8443/anime/frieren/?x=1' }),
    );
    expect(registry.sourceBase('otakudesu')).toBe(DEFAULT_SOURCE_BASES.otakudesu);
    await expect(registry.refreshSources()).resolves.toBe(true);
    expect(registry.sourceBase('otakudesu')).toBe('https://otakudesu.moved:8443');
  });

  it('a file moving a source back to its default origin takes a stored override with it', async () => {
    localStorage.setItem('nontaru:oploverz-domain', 'https://oploverz.moved');
    const { registry } = await startRegistry(sourcesFile({ oploverz: DEFAULT_SOURCE_BASES.oploverz }));
    await expect(registry.refreshSources()).resolves.toBe(true);
    expect(registry.sourceBase('oploverz')).toBe(DEFAULT_SOURCE_BASES.oploverz);
    expect(localStorage.getItem('nontaru:oploverz-domain')).toBe(DEFAULT_SOURCE_BASES.oploverz);
  });

  it('keys the file leaves out or gives as non-https keep their current base, stored override included', async () => {
    localStorage.setItem('nontaru:oploverz-domain', 'https://oploverz.moved');
    const { registry } = await startRegistry(
      sourcesFile({ otakudesu: 'http://otakudesu.moved', komiku: 42, komikuApi: 'api.komiku.moved' }),
    );
    await expect(registry.refreshSources()).resolves.toBe(false);
    expect(registry.sourceBase('oploverz')).toBe('https://oploverz.moved');
    expect(registry.sourceBase('otakudesu')).toBe(DEFAULT_SOURCE_BASES.otakudesu);
  });

  it.each([
    ['an https address', { donate: 'https://Saweria.CO/sinelaya' }, 'https://saweria.co/sinelaya'],
    ['no donate member', {}, null],
    ['an http address', { donate: 'http://saweria.co/sinelaya' }, null],
    ['an upper-case scheme', { donate: 'HTTPS://saweria.co/sinelaya' }, null],
    ['a number', { donate: 7 }, null],
  ])('a donation address given as %s is stored as %j', async (_, file, expected) => {
    localStorage.setItem(DONATE_KEY, 'https://old.donate.test/');
    const { registry } = await startRegistry(sourcesFile(file));
    await registry.refreshSources();
    expect(registry.donateUrl()).toBe(expected);
  });

  it.each([
    ['a 404', sourcesFile({ otakudesu: 'https://otakudesu.moved' }, 404)],
    ['a body that is not JSON', sourcesFile('<html>rate limited</html>')],
    ['no connection', () => Promise.reject(new TypeError('offline'))],
  ])('%s gives false and leaves bases and donation address alone', async (_, answer) => {
    localStorage.setItem(DONATE_KEY, 'https://old.donate.test/');
    const { registry } = await startRegistry(answer);
    await expect(registry.refreshSources()).resolves.toBe(false);
    expect(registry.donateUrl()).toBe('https://old.donate.test/');
    expect(registry.sourceBase('otakudesu')).toBe(DEFAULT_SOURCE_BASES.otakudesu);
  });

  it('storage refusing writes ends the refresh with false instead of failing', async () => {
    const { registry } = await startRegistry(
      sourcesFile({ otakudesu: 'https://otakudesu.moved', donate: 'https://saweria.co/x' }),
    );
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('quota', 'QuotaExceededError');
    });
    await expect(registry.refreshSources()).resolves.toBe(false);
    expect(registry.sourceBase('otakudesu')).toBe(DEFAULT_SOURCE_BASES.otakudesu);
  });

  it('a base moved before storage refused a later one still leads to the invalidation', async () => {
    const { registry } = await startRegistry(
      sourcesFile({ otakudesu: 'https://otakudesu.moved', komiku: 'https://komiku.moved' }),
    );
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
      if (key === 'nontaru:komiku-domain') throw new DOMException('quota', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    const client = clientWithCachedQueries();
    await expect(registry.refreshSources(client)).resolves.toBe(true);
    expect(registry.sourceBase('otakudesu')).toBe('https://otakudesu.moved');
    expect(registry.sourceBase('komiku')).toBe(DEFAULT_SOURCE_BASES.komiku);
    expect(invalidated(client)).toEqual([true, true]);
  });
});
