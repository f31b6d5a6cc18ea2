import { QueryClient, QueryClientProvider, useQuery } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { QueryView } from './QueryView';

function Shown({ fetch }: { fetch: () => Promise<string> }) {
  const query = useQuery({ queryKey: ['word'], queryFn: fetch, retry: false });
  return (
    <QueryView query={query} placeholder={<p>memuat</p>}>
      {(word) => <p>{word}</p>}
    </QueryView>
  );
}

function draw(fetch: () => Promise<string>) {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <Shown fetch={fetch} />
    </QueryClientProvider>,
  );
}

describe('QueryView', () => {
  afterEach(cleanup);

  it('shows the placeholder until the data arrives, then the data', async () => {
    let answer: (word: string) => void = () => undefined;
    draw(() => new Promise((resolve) => (answer = resolve)));
    expect(screen.getByText('memuat')).toBeTruthy();
    answer('halo');
    expect(await screen.findByText('halo')).toBeTruthy();
    expect(screen.queryByText('memuat')).toBeNull();
  });

  it('shows the failure with a retry that fetches again', async () => {
    let calls = 0;
    draw(async () => {
      calls += 1;
      if (calls === 1) throw new Error('Server sedang sibuk.');
      return 'pulih';
    });
    expect((await screen.findByRole('alert')).textContent).toContain('Server sedang sibuk.');
    fireEvent.click(screen.getByRole('button', { name: 'Coba lagi' }));
    expect(await screen.findByText('pulih')).toBeTruthy();
  });
});
