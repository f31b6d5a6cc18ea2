import { QueryObserver } from '@tanstack/react-query';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installHostBackend } from '../../host';
import { fetchHtml, MAX_PAGE_BYTES } from '../../source';
import { scriptedHost, silence } from '../../source/testing/scripted-host';
import { createQueryCache } from './queryCache';

describe('the query cache defaults pages rely on', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('tries a failing query four times, 1, 2 and 4 s apart, before reporting the error', async () => {
    vi.useFakeTimers();
    const client = createQueryCache();
    const tries: number[] = [];
    const observer = new QueryObserver(client, {
      queryKey: ['probe', 'failing'],
      queryFn: () => {
        tries.push(Date.now());
        return Promise.reject(new Error('Sumber tidak merespons.'));
      },
    });
    const unsubscribe = observer.subscribe(() => undefined);
    await vi.advanceTimersByTimeAsync(10_000);
    const gaps = tries.slice(1).map((time, index) => time - (tries[index] ?? 0));
    expect(gaps).toEqual([1000, 2000, 4000]);
    expect(observer.getCurrentResult().error?.message).toBe('Sumber tidak merespons.');
    unsubscribe();
    client.clear();
  });

  it('serves a result as stale at once and drops it 5 minutes after its last user left', async () => {
    vi.useFakeTimers();
    const client = createQueryCache();
    const observer = new QueryObserver(client, { queryKey: ['probe', 'ok'], queryFn: () => Promise.resolve('data') });
    const unsubscribe = observer.subscribe(() => undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(observer.getCurrentResult()).toMatchObject({ data: 'data', isStale: true });
    unsubscribe();
    await vi.advanceTimersByTimeAsync(299_999);
    expect(client.getQueryData(['probe', 'ok'])).toBe('data');
    await vi.advanceTimersByTimeAsync(1);
    expect(client.getQueryData(['probe', 'ok'])).toBeUndefined();
  });

  it.each([
    ['a page refused for its size is asked for once', 'x'.repeat(MAX_PAGE_BYTES + 1), 1],
    ['a page the site cannot serve is asked for four times', '', 4],
  ])('%s', async (_, body, requests) => {
    vi.useFakeTimers();
    const host = scriptedHost(() => new Response(body, { status: body === '' ? 503 : 200 }));
    installHostBackend(host);
    const client = createQueryCache();
    const observer = new QueryObserver(client, {
      queryKey: ['probe', 'page'],
      queryFn: ({ signal }) => fetchHtml('https://anime.test/anime/x/', signal, 'Anime tidak ditemukan.'),
    });
    const unsubscribe = observer.subscribe(() => undefined);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(host.requests).toHaveLength(requests);
    expect(observer.getCurrentResult().status).toBe('error');
    unsubscribe();
    client.clear();
  });

  it('does not try a timed-out request again at once, but other failures as often as before', async () => {
    vi.useFakeTimers();
    const client = createQueryCache();
    const host = scriptedHost((request) =>
      request.url.includes('silent') ? silence() : Promise.reject(new TypeError('refused')),
    );
    installHostBackend(host);
    const observe = (path: string) =>
      new QueryObserver(client, {
        queryKey: ['probe', path],
        queryFn: ({ signal }) => fetchHtml(`https://site.test/${path}`, signal),
      }).subscribe(() => undefined);
    const stops = [observe('silent'), observe('refusing')];
    await vi.advanceTimersByTimeAsync(20_000);
    expect(client.getQueryState(['probe', 'silent'])?.error?.message).toBe(
      'Sumber anime tidak merespons. Coba lagi nanti.',
    );
    await vi.advanceTimersByTimeAsync(60_000);
    const triesOf = (path: string) => host.requests.filter((request) => request.url.endsWith(path)).length;
    expect([triesOf('silent'), triesOf('refusing')]).toEqual([1, 4]);
    for (const stop of stops) stop();
    client.clear();
  });
});
