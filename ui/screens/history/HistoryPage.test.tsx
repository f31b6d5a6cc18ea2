import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { getLibrary } from '../../library';
import { freshLibraryEachTest } from '../../library/testing/store-probe';
import { HistoryPage } from './HistoryPage';

afterEach(cleanup);

freshLibraryEachTest({
  history: [
    {
      animeId: 'a',
      animeTitle: 'Anime A',
      posterUrl: null,
      episodeId: 'a-episode-1',
      episodeTitle: 'Episode 1',
      watchedAt: 10,
    },
  ],
});

describe('clearing the whole history from the keyboard', () => {
  it('moves focus to "Batal" with the question, and Escape takes the question back to "Hapus semua"', () => {
    render(
      <QueryClientProvider client={new QueryClient()}>
        <MemoryRouter initialEntries={['/history']}>
          <HistoryPage />
        </MemoryRouter>
      </QueryClientProvider>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Hapus semua' }));
    const question = screen.getByRole('group', { name: 'Hapus semua riwayat anime?' });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Batal' }));

    fireEvent.keyDown(document.activeElement ?? question, { key: 'Escape' });
    expect(screen.queryByRole('group', { name: 'Hapus semua riwayat anime?' })).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Hapus semua' }));
    expect(getLibrary().history).toHaveLength(1);
  });
});
