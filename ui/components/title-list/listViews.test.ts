import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { DEFAULT_VIEWS, listViewStore, sanitizeListViews, useListView } from './listViews';

describe('the remembered sort and filter', () => {
  beforeEach(() => {
    localStorage.clear();
    listViewStore.load();
  });

  it.each([
    ['nothing usable', null, null],
    ['a list', [], null],
    ['an empty object', {}, DEFAULT_VIEWS],
    [
      'one page chosen, the other unknown',
      { favorites: { sort: 'title', filter: 'new' }, history: { sort: 'popular', filter: 'complete' } },
      { favorites: { sort: 'title', filter: 'new' }, history: { sort: 'opened', filter: 'complete' } },
    ],
  ])('reads %s', (_, value, views) => {
    expect(sanitizeListViews(value)).toEqual(views);
  });

  it("keeps each page's choice apart, across a new start", () => {
    const favorites = renderHook(() => useListView('favorites'));
    act(() => favorites.result.current[1]({ sort: 'title' }));
    act(() => favorites.result.current[1]({ filter: 'ongoing' }));
    listViewStore.load();
    expect(listViewStore.get()).toEqual({ ...DEFAULT_VIEWS, favorites: { sort: 'title', filter: 'ongoing' } });
    expect(renderHook(() => useListView('history')).result.current[0]).toEqual(DEFAULT_VIEWS.history);
  });
});
