import { describe, expect, it } from 'vitest';
import { arrangeTitles } from '../../components/title-list/arrange';
import type { FavoriteView } from '../../library/kinds';
import { chosenShelf, favoriteItems, newBadge } from './favoriteViews';

const favorite = (id: string, addedAt: number): FavoriteView => ({
  id,
  title: id,
  posterUrl: null,
  addedAt,
  seen: 1,
  notified: null,
});

describe('new releases of favourites', () => {
  const favorites = [favorite('zero', 4), favorite('two', 3), favorite('none', 2), favorite('five', 1)];
  const counts = new Map([
    ['two', 2],
    ['five', 5],
  ]);
  const facts = { opened: new Map([['none', 9]]), newCounts: counts, statuses: new Map() };

  it('orders by new count, highest first, keeping library order among equals', () => {
    const items = favoriteItems(favorites, null, facts);
    expect(arrangeTitles(items, { sort: 'new', filter: 'all' }, '').map((item) => item.id)).toEqual([
      'five',
      'two',
      'zero',
      'none',
    ]);
    expect(items.map((item) => [item.id, item.openedAt])).toEqual([
      ['zero', null],
      ['two', null],
      ['none', 9],
      ['five', null],
    ]);
  });

  it('a shelf shows only its members, in library order; "Semua" every favourite', () => {
    expect(favoriteItems(favorites, ['five', 'zero', 'gone'], facts).map((item) => item.id)).toEqual(['zero', 'five']);
    expect(favoriteItems(favorites, [], facts)).toEqual([]);
  });

  it('a deleted shelf falls back to "Semua"', () => {
    const shelves = [{ id: 'rak-1', name: 'A', anime: [], manga: [] }];
    expect(chosenShelf(shelves, 'rak-1')).toBe(shelves[0]);
    expect(chosenShelf(shelves, 'rak-2')).toBeNull();
    expect(chosenShelf(shelves, null)).toBeNull();
  });

  it('badges only favourites with a count', () => {
    expect(['five', 'zero'].map((id) => newBadge(id, counts))).toEqual(['+5 baru', undefined]);
  });
});
