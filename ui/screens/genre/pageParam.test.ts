import { describe, expect, it } from 'vitest';
import { pageOf, pageQuery } from './pageParam';

describe('page in the address', () => {
  it.each([
    ['', 1],
    ['?page=0', 1],
    ['?page=abc', 1],
    ['?page=', 1],
    ['?page=-2', 1],
    ['?page=2.5', 1],
    ['?page=3', 3],
  ])('%j reads as page %d', (query, page) => expect(pageOf(new URLSearchParams(query))).toBe(page));

  it('drops the query for page 1', () => {
    expect([pageQuery(1), pageQuery(4)]).toEqual([{}, { page: '4' }]);
  });
});
