import { describe, expect, it } from 'vitest';
import { byNewCount, newBadge } from './favoriteViews';

describe('new releases of favourites', () => {
  const favorites = [{ id: 'zero' }, { id: 'two' }, { id: 'none' }, { id: 'five' }];
  const counts = new Map([
    ['two', 2],
    ['five', 5],
  ]);

  it('orders by new count, highest first, keeping library order among equals', () => {
    expect(byNewCount(favorites, (favorite) => favorite.id, counts).map((favorite) => favorite.id)).toEqual([
      'five',
      'two',
      'zero',
      'none',
    ]);
    expect(favorites[0]?.id).toBe('zero');
  });

  it('badges only favourites with a count', () => {
    expect(['five', 'zero'].map((id) => newBadge(id, counts))).toEqual(['+5 baru', undefined]);
  });
});
