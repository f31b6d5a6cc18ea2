import { QueryClient, QueryObserver } from '@tanstack/react-query';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { prefetchPageQuery } from './pageQuery';

function failing() {
  let tries = 0;
  return {
    tries: () => tries,
    queryFn: () => {
      tries += 1;
      return Promise.reject(new Error('Sumber tidak merespons.'));
    },
  };
}

describe('prefetchPageQuery', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('tries a failing query as often as the page observing it would', async () => {
    vi.useFakeTimers();
    const observed = failing();
    const client = new QueryClient();
    const unsubscribe = new QueryObserver(client, { queryKey: ['observed'], queryFn: observed.queryFn }).subscribe(
      () => undefined,
    );
    const prefetched = failing();
    prefetchPageQuery(client, { queryKey: ['prefetched'], queryFn: prefetched.queryFn });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(prefetched.tries()).toBe(observed.tries());
    expect(prefetched.tries()).toBeGreaterThan(1);
    unsubscribe();
  });

  it("follows the client's own retry rule, as the page's observer does", async () => {
    vi.useFakeTimers();
    const timedOut = failing();
    const client = new QueryClient({ defaultOptions: { queries: { retry: () => false } } });
    prefetchPageQuery(client, { queryKey: ['ruled'], queryFn: timedOut.queryFn });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(timedOut.tries()).toBe(1);
  });

  it('keeps a query that is declared as not retried to one try', async () => {
    const once = failing();
    const client = new QueryClient();
    prefetchPageQuery(client, { queryKey: ['once'], queryFn: once.queryFn, retry: false });
    await vi.waitFor(() => expect(client.getQueryState(['once'])?.status).toBe('error'));
    expect(once.tries()).toBe(1);
  });

  it('is the one fetch that the page observing the query then joins', async () => {
    let asked = 0;
    const client = new QueryClient();
    const options = { queryKey: ['word'], queryFn: () => Promise.resolve(`halo ${++asked}`) };
    prefetchPageQuery(client, options);
    const observer = new QueryObserver(client, options);
    const data = new Promise((settle) =>
      observer.subscribe((result) => {
        if (result.data !== undefined) settle(result.data);
      }),
    );
    await expect(data).resolves.toBe('halo 1');
    expect(asked).toBe(1);
  });
});
