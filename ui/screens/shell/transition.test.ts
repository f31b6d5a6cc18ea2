import { describe, expect, it } from 'vitest';
import { firstPage, nextPage, pageEntrance, swipeOf, type PathChange } from './transition';

const change = (previousPath: string, path: string, extra: Partial<PathChange> = {}): PathChange => ({
  previousPath,
  path,
  swipe: null,
  throughHistory: false,
  ...extra,
});

describe('page entrance', () => {
  it.each([
    ['between two navigation pages', change('/', '/manga'), 'page-fade'],
    ['back between two navigation pages', change('/manga', '/', { throughHistory: true }), 'page-fade'],
    ['opening a detail page', change('/', '/anime/x'), 'page-from-right'],
    ['going back from a detail page', change('/anime/x', '/', { throughHistory: true }), 'page-from-left'],
    ['from one detail page to another', change('/anime/x', '/anime/y'), 'page-from-right'],
    ['a swipe to the next page', change('/manga', '/schedule', { swipe: 'next' }), 'page-from-right'],
    ['a swipe to the previous page', change('/schedule', '/manga', { swipe: 'previous' }), 'page-from-left'],
    ['a navigation page below a navigation prefix', change('/manga', '/manga/x'), 'page-from-right'],
  ])('%s', (_, pathChange, expected) => {
    expect(pageEntrance(pathChange)).toBe(expected);
  });

  it.each([
    [{ swipe: 'next' }, 'next'],
    [{ swipe: 'previous' }, 'previous'],
    [{ swipe: 'sideways' }, null],
    [{}, null],
    [null, null],
    ['next', null],
  ])('reads the swipe of state %j as %s', (state, expected) => {
    expect(swipeOf(state)).toBe(expected);
  });
});

describe('pages in sequence', () => {
  it.each([
    ['the first page, reached through a redirect', ['/search', '/'], [null]],
    ['a redirect between two navigation pages', ['/manga', '/discover', '/'], ['page-from-right', 'page-fade']],
    ['a detail page after the first', ['/', '/anime/x'], ['page-from-right']],
  ])('%s', (_, [start = '/', ...paths], entrances) => {
    let shown = firstPage(start);
    const seen = paths.map((path) => (shown = nextPage(shown, path, null, false)).entrance);
    expect(seen).toEqual(entrances);
  });
});
