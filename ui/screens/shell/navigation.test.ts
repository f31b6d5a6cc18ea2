import { describe, expect, it } from 'vitest';
import { bottomBarNeighbour, currentBottomIndex, isCurrentItem, NAV_ITEMS } from './navigation';

function currentLabels(path: string): string[] {
  return NAV_ITEMS.filter((item) => isCurrentItem(item, path)).map((item) => item.label);
}

describe('current navigation item', () => {
  it.each([
    ['/', ['Anime']],
    ['/anime/one-piece', ['Anime']],
    ['/anime', ['Anime']],
    ['/watch/op-episode-1', ['Anime']],
    ['/movie/suzume', ['Anime']],
    ['/genres/action', ['Anime']],
    ['/manga', ['Komik']],
    ['/manga/one-piece', ['Komik']],
    ['/read/one-piece-chapter-1', ['Komik']],
    ['/schedule', ['Jadwal rilis']],
    ['/favorites', ['Favorit']],
    ['/updates', ['Pembaruan']],
    ['/settings', ['Pengaturan']],
    // Prefixes count only at a segment boundary.
    ['/animes', []],
    ['/mangaka', []],
    ['/reader', []],
    ['/historyx', []],
  ])('%s marks %j', (path, labels) => {
    expect(currentLabels(path)).toEqual(labels);
  });

  it.each([
    ['/', 0],
    ['/watch/x', 0],
    ['/read/x', 1],
    ['/schedule', 2],
    ['/history', 3],
    ['/favorites', 4],
    ['/settings', -1],
    ['/unknown', -1],
  ])('the bottom bar marks item %i for %s', (path, index) => {
    expect(currentBottomIndex(path)).toBe(index);
  });
});

describe('bottom-bar neighbours', () => {
  it.each([
    ['/', 'next', '/manga'],
    ['/manga', 'next', '/schedule'],
    ['/manga', 'previous', '/'],
    ['/', 'previous', null],
    ['/favorites', 'next', null],
    ['/favorites', 'previous', '/history'],
    ['/settings', 'next', null],
    ['/manga/one-piece', 'next', null],
  ] as const)('%s %s → %s', (path, direction, expected) => {
    expect(bottomBarNeighbour(path, direction)).toBe(expected);
  });
});
