import { QueryClient, QueryClientProvider, skipToken, type UseQueryOptions } from '@tanstack/react-query';
import { cleanup, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { useQueryStartedInRender } from './useQueryStartedInRender';

function draw(probe: () => ReactNode, client = new QueryClient()) {
  function Probe() {
    return <>{probe()}</>;
  }
  render(
    <QueryClientProvider client={client}>
      <Probe />
    </QueryClientProvider>,
  );
  return client;
}

describe('useQueryStartedInRender', () => {
  afterEach(cleanup);

  it('has asked for the data before its first render returns, once only', async () => {
    let asked = 0;
    const seenInRender: number[] = [];
    draw(() => {
      const query = useQueryStartedInRender({
        queryKey: ['word'],
        queryFn: () => {
          asked += 1;
          return Promise.resolve('halo');
        },
      });
      seenInRender.push(asked);
      return <p>{query.data ?? 'memuat'}</p>;
    });
    expect(seenInRender[0]).toBe(1);
    await screen.findByText('halo');
    expect(asked).toBe(1);
  });

  it('hands its data on before any render shows it', async () => {
    let rendersWithData = 0;
    let rendersBeforeHanded: number | null = null;
    draw(() => {
      const query = useQueryStartedInRender({ queryKey: ['word'], queryFn: () => Promise.resolve('halo') }, () => {
        rendersBeforeHanded = rendersWithData;
      });
      if (query.data !== undefined) rendersWithData += 1;
      return <p>{query.data ?? 'memuat'}</p>;
    });
    await screen.findByText('halo');
    expect(rendersBeforeHanded).toBe(0);
  });

  it('retries a failed first try as an observer would', async () => {
    let tries = 0;
    draw(() => {
      const query = useQueryStartedInRender({
        queryKey: ['word'],
        queryFn: () => (++tries === 1 ? Promise.reject(new Error('putus')) : Promise.resolve('halo')),
        retryDelay: 0,
      });
      return <p>{query.isError ? query.error.message : (query.data ?? 'memuat')}</p>;
    });
    await screen.findByText('halo');
    expect(tries).toBe(2);
  });

  it.each<[string, UseQueryOptions<string, Error, string, string[]>]>([
    ['a skipped query', { queryKey: ['word'], queryFn: skipToken }],
    ['a disabled query', { queryKey: ['word'], queryFn: () => Promise.resolve('halo'), enabled: false }],
  ])('leaves %s alone', (_name, options) => {
    const client = draw(() => {
      useQueryStartedInRender(options);
      return null;
    });
    expect(client.getQueryState(['word'])?.fetchStatus ?? 'idle').toBe('idle');
  });
});
