import { QueryClient, QueryObserver, type QueryKey } from '@tanstack/react-query';
import type { PersistedClient } from '@tanstack/query-persist-client-core';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from './api-error';
import {
  KEPT_ACROSS_STARTS,
  KEPT_CATALOGUE_KEY,
  catalogueBuster,
  keepCatalogue,
  serializeCatalogue,
} from './kept-catalogue';
import type { SourceKey } from './registry';

const BASES: Record<SourceKey, string> = {
  otakudesu: 'https://otakudesu.example',
  oploverz: 'https://oploverz.example',
  komiku: 'https://komiku.example',
  komikuApi: 'https://api.komiku.example',
};
const HOME = ['anime', 'home'];
const DAY_MS = 24 * 60 * 60 * 1000;

const clients: QueryClient[] = [];
function client(): QueryClient {
  const created = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  clients.push(created);
  return created;
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  clients.splice(0).forEach((created) => created.clear());
  vi.useRealTimers();
});

function stored(): PersistedClient | null {
  return JSON.parse(localStorage.getItem(KEPT_CATALOGUE_KEY) ?? 'null') as PersistedClient | null;
}

function storedKeys(): QueryKey[] {
  return stored()?.clientState.queries.map((query) => query.queryKey) ?? [];
}

function fetchKept(queryClient: QueryClient, queryKey: QueryKey, data: unknown): Promise<unknown> {
  return queryClient.fetchQuery({ queryKey, meta: KEPT_ACROSS_STARTS, queryFn: () => Promise.resolve(data) });
}

/** A session that ends with the home list kept under `buster`. */
async function firstSession(buster: string): Promise<void> {
  const first = client();
  await keepCatalogue(first, { buster, throttleMs: 0 });
  await fetchKept(first, HOME, ['Frieren']);
  await vi.waitFor(() => expect(storedKeys()).toEqual([HOME]));
}

describe('the catalogue kept across starts', () => {
  it('keeps only successful catalogue results, and no failure even of a result being retried', async () => {
    const session = client();
    await keepCatalogue(session, { buster: 'b', throttleMs: 0 });
    await fetchKept(session, HOME, ['Frieren']);
    await fetchKept(session, ['anime', 'list', 'ongoing', '1'], ['One Piece']);
    // Fetched once, then gone from the site: an error that still holds the old data.
    await fetchKept(session, ['anime', 'detail', 'gone'], { title: 'Gone' });
    await session
      .fetchQuery({
        queryKey: ['anime', 'detail', 'gone'],
        meta: KEPT_ACROSS_STARTS,
        queryFn: () => Promise.reject(new ApiError('Anime tidak ditemukan.', 404)),
      })
      .catch(() => undefined);
    await session.fetchQuery({ queryKey: ['anime', 'episode', 'e1'], queryFn: () => Promise.resolve('private') });
    // A background refetch between two tries: the old list is still a success, with the failure beside it.
    session
      .getQueryCache()
      .find({ queryKey: ['anime', 'list', 'ongoing', '1'] })
      ?.setState({ fetchFailureCount: 1, fetchFailureReason: new ApiError('Sumber tidak merespons.', 503) });

    // The last result to arrive: once it is stored, so is everything before it.
    await fetchKept(session, ['anime', 'schedule'], []);
    await vi.waitFor(() => expect(storedKeys()).toContainEqual(['anime', 'schedule']));
    expect(storedKeys()).toEqual(expect.arrayContaining([HOME, ['anime', 'list', 'ongoing', '1']]));
    expect(storedKeys()).toHaveLength(3);
    const text = localStorage.getItem(KEPT_CATALOGUE_KEY) ?? '';
    expect(text).not.toContain('tidak');
    for (const query of stored()?.clientState.queries ?? []) {
      expect(query.state).toMatchObject({ status: 'success', error: null, fetchFailureReason: null });
    }
  });

  it.each([
    ['the same version and bases', '0.4.0', BASES, ['Frieren']],
    ['another version', '0.4.1', BASES, undefined],
    ['a moved anime source', '0.4.0', { ...BASES, otakudesu: 'https://otakudesu.moved.example' }, undefined],
    ['a moved manga listing host', '0.4.0', { ...BASES, komikuApi: 'https://api.komiku.moved.example' }, undefined],
  ])('a start with %s shows the kept list: %j', async (_, version, bases, shown) => {
    await firstSession(catalogueBuster('0.4.0', BASES));
    const next = client();
    const restored = await keepCatalogue(next, { buster: catalogueBuster(version, bases), throttleMs: 0 });
    expect(next.getQueryData(HOME)).toEqual(shown);
    expect(restored).toBe(shown !== undefined);
    if (!shown) expect(stored()).toBeNull();
  });

  it('drops a catalogue kept more than a day ago', async () => {
    await firstSession('b');
    vi.useFakeTimers({ toFake: ['Date'], now: Date.now() + DAY_MS + 1 });
    const next = client();
    await keepCatalogue(next, { buster: 'b', throttleMs: 0 });
    expect(next.getQueryData(HOME)).toBeUndefined();
    expect(stored()).toBeNull();
  });

  it('writes nothing until its writes are let go, then the whole catalogue', async () => {
    let letGo: () => void = () => undefined;
    const session = client();
    await keepCatalogue(session, {
      buster: 'b',
      throttleMs: 0,
      writesFrom: new Promise<void>((done) => (letGo = done)),
    });
    await fetchKept(session, HOME, ['Frieren']);
    await new Promise((turn) => setTimeout(turn, 10));
    expect(stored()).toBeNull();
    letGo();
    await new Promise((turn) => setTimeout(turn, 0));
    await fetchKept(session, ['anime', 'schedule'], []);
    await vi.waitFor(() =>
      expect(
        storedKeys()
          .map((key) => key.join('/'))
          .sort(),
      ).toEqual(['anime/home', 'anime/schedule']),
    );
  });

  it('shows a kept result at once, as stale, and replaces it with the fetched one', async () => {
    await firstSession('b');
    const next = client();
    await keepCatalogue(next, { buster: 'b', throttleMs: 0 });
    let answer: (list: string[]) => void = () => undefined;
    const observer = new QueryObserver(next, {
      queryKey: HOME,
      meta: KEPT_ACROSS_STARTS,
      // Fresh for five minutes, as the home page asks: a kept result is fetched again all the same.
      staleTime: 5 * 60_000,
      queryFn: () => new Promise<string[]>((done) => (answer = done)),
    });
    expect(observer.getCurrentResult()).toMatchObject({ data: ['Frieren'], isStale: true });
    const stop = observer.subscribe(() => undefined);
    expect(observer.getCurrentResult()).toMatchObject({ data: ['Frieren'], isFetching: true });
    answer(['Dandadan']);
    await vi.waitFor(() => expect(observer.getCurrentResult().data).toEqual(['Dandadan']));
    stop();
  });

  it('gives up quietly and frees its room when storage refuses the write', async () => {
    await firstSession('b');
    const refusing = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const next = client();
    await keepCatalogue(next, { buster: 'b', throttleMs: 0 });
    await fetchKept(next, ['anime', 'schedule'], []);
    await vi.waitFor(() => expect(refusing).toHaveBeenCalled());
    await vi.waitFor(() => expect(stored()).toBeNull());
  });

  const errorRecord = JSON.stringify({
    buster: 'b',
    timestamp: Date.now(),
    clientState: {
      mutations: [],
      queries: [{ queryKey: HOME, queryHash: '["anime","home"]', state: { status: 'error', error: {} } }],
    },
  });
  it.each([
    ['not JSON', '{"buster":'],
    ['no record', '[]'],
    ['an error result', errorRecord],
  ])('starts without a kept catalogue that is %s', async (_, text) => {
    localStorage.setItem(KEPT_CATALOGUE_KEY, text);
    const next = client();
    await keepCatalogue(next, { buster: 'b', throttleMs: 0 });
    expect(next.getQueryCache().getAll()).toEqual([]);
  });
});

describe('serializeCatalogue', () => {
  const query = (id: string, dataUpdatedAt: number, synopsisLength = 300) => ({
    dehydratedAt: dataUpdatedAt,
    queryKey: ['anime', 'detail', id],
    queryHash: `["anime","detail","${id}"]`,
    state: {
      data: { id, synopsis: 'x'.repeat(synopsisLength) },
      dataUpdateCount: 1,
      dataUpdatedAt,
      error: null,
      errorUpdateCount: 0,
      errorUpdatedAt: 0,
      fetchFailureCount: 0,
      fetchFailureReason: null,
      fetchMeta: null,
      isInvalidated: false,
      status: 'success' as const,
      fetchStatus: 'idle' as const,
    },
  });
  const now = 10 * DAY_MS;
  const client = (queries: ReturnType<typeof query>[]): PersistedClient => ({
    buster: 'b',
    timestamp: now,
    clientState: { mutations: [], queries },
  });

  it('keeps the newest results that fit the bound', () => {
    const text = serializeCatalogue(client([query('old', now - 3000), query('newest', now - 1000)]), 1000);
    expect(text.length).toBeLessThanOrEqual(1000);
    const parsed = JSON.parse(text) as PersistedClient;
    expect(parsed.clientState.queries.map((kept) => kept.queryKey[2])).toEqual(['newest']);
    expect(parsed).toMatchObject({ buster: 'b', timestamp: now });
  });

  it('leaves out a large result that does not fit and still keeps the older ones that do', () => {
    const [newest, older] = [query('newest', now - 1000), query('older', now - 3000)];
    // Room for the two (a separator is counted after each), not for the large one.
    const bound = serializeCatalogue(client([newest, older])).length + 1;
    const text = serializeCatalogue(client([newest, query('large', now - 2000, 5000), older]), bound);
    expect((JSON.parse(text) as PersistedClient).clientState.queries.map((kept) => kept.queryKey[2])).toEqual([
      'newest',
      'older',
    ]);
  });

  it('keeps every result that fits, except those fetched more than a day ago', () => {
    const text = serializeCatalogue(client([query('a', now), query('stale', now - DAY_MS - 1), query('b', now - 1)]));
    expect((JSON.parse(text) as PersistedClient).clientState.queries.map((kept) => kept.queryKey[2])).toEqual([
      'a',
      'b',
    ]);
  });
});
