import type { UseQueryResult } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PagedList, Pagination } from '../adapters/common';
import { PagedGrid } from './PagedGrid';

type Item = { id: string; title: string };

function queryState(partial: Partial<UseQueryResult<PagedList<Item>, Error>>): UseQueryResult<PagedList<Item>, Error> {
  return {
    data: undefined,
    isError: false,
    error: null,
    isFetching: false,
    refetch: vi.fn(),
    ...partial,
  } as UseQueryResult<PagedList<Item>, Error>;
}

const items = [
  { id: 'a', title: 'Alpha' },
  { id: 'b', title: 'Beta' },
];
const nav = (over: Partial<Pagination>): Pagination => ({
  currentPage: 2,
  prevPage: 1,
  nextPage: 3,
  hasPrevPage: true,
  hasNextPage: true,
  totalPages: 17,
  ...over,
});

function draw(query: UseQueryResult<PagedList<Item>, Error>, onPageChange = vi.fn()) {
  render(
    <PagedGrid query={query} page={2} onPageChange={onPageChange} renderItem={(item) => <span>{item.title}</span>} />,
  );
  return onPageChange;
}

describe('PagedGrid', () => {
  afterEach(cleanup);

  it('shows no page navigation when the result has no pagination', () => {
    draw(queryState({ data: { items, pagination: null } }));
    expect(screen.getByText('Alpha')).toBeTruthy();
    expect(screen.queryByRole('navigation', { name: 'Paginasi' })).toBeNull();
  });

  it.each([
    [17, 'Halaman 2 dari 17'],
    [null, 'Halaman 2'],
  ])('with %s pages reads %j and pages both ways', (totalPages, text) => {
    const onPageChange = draw(queryState({ data: { items, pagination: nav({ totalPages }) } }));
    expect(screen.getByRole('navigation', { name: 'Paginasi' }).textContent).toContain(text);
    fireEvent.click(screen.getByRole('button', { name: /Berikutnya/ }));
    fireEvent.click(screen.getByRole('button', { name: /Sebelumnya/ }));
    expect(onPageChange.mock.calls).toEqual([[3], [1]]);
  });

  it('disables the buttons at the ends', () => {
    draw(queryState({ data: { items, pagination: nav({ hasPrevPage: false, hasNextPage: false }) } }));
    expect(screen.getByRole('button', { name: /Sebelumnya/ }).hasAttribute('disabled')).toBe(true);
    expect(screen.getByRole('button', { name: /Berikutnya/ }).hasAttribute('disabled')).toBe(true);
  });

  it('dims and marks the grid busy while the next page loads', () => {
    draw(queryState({ data: { items, pagination: null }, isFetching: true }));
    expect(screen.getByText('Alpha').closest('.poster-grid')?.getAttribute('aria-busy')).toBe('true');
  });

  it('shows the error with a retry, and an empty result as an empty state', () => {
    const refetch = vi.fn();
    draw(queryState({ isError: true, error: new Error('Sumber anime mengembalikan error (503).'), refetch }));
    expect(screen.getByRole('alert').textContent).toContain('Sumber anime mengembalikan error (503).');
    fireEvent.click(screen.getByRole('button', { name: 'Coba lagi' }));
    expect(refetch).toHaveBeenCalledTimes(1);
    cleanup();
    draw(queryState({ data: { items: [], pagination: null } }));
    expect(screen.getByText('Tidak ada anime yang ditemukan.')).toBeTruthy();
  });
});
