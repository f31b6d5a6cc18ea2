import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import detailHtml from '../../adapters/komiku/fixtures/manga-one-piece.html?raw';
import { html, serveSites } from '../../adapters/testing/site-host';
import { getLibrary } from '../../library';
import { freshLibraryEachTest } from '../../library/testing/store-probe';
import { MangaBrowsePage } from './MangaBrowsePage';
import { MangaDetailPage } from './MangaDetailPage';

afterEach(cleanup);

const entry = (mangaId: string, readAt: number) => ({
  mangaId,
  title: `Judul ${mangaId}`,
  posterUrl: null,
  chapterId: `${mangaId}-chapter-2`,
  chapterTitle: 'Chapter 2',
  readAt,
  page: 0,
});

freshLibraryEachTest({
  reading: [entry('a', 4), entry('b', 3), entry('c', 2), entry('d', 1)],
  readChapterIds: ['one-piece-chapter-1132', 'elsewhere-chapter-1'],
});

function show(path: string, page: ReactNode) {
  serveSites((url) => (url.pathname.startsWith('/manga/one-piece') ? html(detailHtml) : undefined));
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/manga" element={page} />
          <Route path="/manga/:mangaId" element={page} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

// Role queries over a whole page are slow in jsdom on a busy machine.
describe('the reading list of the manga page', { timeout: 20_000 }, () => {
  it('shows the three most recent of four entries and leads to the manga tab of the history', () => {
    show('/manga', <MangaBrowsePage />);
    const list = screen.getByText('Lanjut baca').closest('section');
    if (!list) throw new Error('no reading list');
    const rows = within(list).getAllByRole('listitem');
    expect(rows.map((row) => within(row).getAllByRole('link')[0]?.textContent)).toEqual([
      'Judul a',
      'Judul b',
      'Judul c',
    ]);
    expect(
      within(list)
        .getByRole('link', { name: /Riwayat/ })
        .getAttribute('href'),
    ).toBe('/history?tab=komik');
    expect(
      within(rows[0] as HTMLElement)
        .getByRole('link', { name: 'Lanjut' })
        .getAttribute('href'),
    ).toBe('/read/a-chapter-2');

    fireEvent.click(within(list).getByRole('button', { name: 'Hapus Judul a dari daftar baca' }));
    expect(getLibrary().reading.map((reading) => reading.mangaId)).toEqual(['b', 'c', 'd']);
    expect(getLibrary().readChapterIds).toContain('one-piece-chapter-1132');
  });
});

describe('the manga detail page', { timeout: 20_000 }, () => {
  it('counts the read chapters of this manga and stores the chapter count with a new favourite', async () => {
    show('/manga/one-piece-indonesia', <MangaDetailPage />);
    await screen.findByRole('heading', { name: 'One Piece', level: 1 });
    expect(screen.getByText('1 dari 3 dibaca')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Tambah ke Favorit' }));
    expect(getLibrary().mangaFavorites).toMatchObject([
      { mangaId: 'one-piece-indonesia', title: 'One Piece', seenChapterCount: 3, notifiedChapterCount: null },
    ]);
    expect(screen.getByRole('button', { name: 'Favorit', pressed: true })).toBeTruthy();
  });
});
