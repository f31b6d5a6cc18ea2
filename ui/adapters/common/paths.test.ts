import { describe, expect, it } from 'vitest';
import { favoritesPath, genrePath, historyPath, mangaPath, pagePath, readPath, tabOf, watchPath } from './paths';

describe('anime and movie paths', () => {
  it.each([
    ['oploverz:kimi-no-na-wa', '/movie/kimi-no-na-wa', '/movie/kimi-no-na-wa'],
    ['one-piece', '/anime/one-piece', '/watch/one-piece'],
    ['yume∞mita-sub-indo', '/anime/yume%E2%88%9Emita-sub-indo', '/watch/yume%E2%88%9Emita-sub-indo'],
    ['100%-sub-indo', '/anime/100%25-sub-indo', '/watch/100%25-sub-indo'],
    ['fate/zero', '/anime/fate%2Fzero', '/watch/fate%2Fzero'],
    ['what?', '/anime/what%3F', '/watch/what%3F'],
    ['c#', '/anime/c%23', '/watch/c%23'],
  ])('%s', (id, page, watch) => {
    expect(pagePath(id)).toBe(page);
    expect(watchPath(id)).toBe(watch);
  });

  it('gives back the canonical id when the path segment is decoded once, as the router does', () => {
    for (const id of ['yume∞mita-sub-indo', '100%-sub-indo', 'a b/c']) {
      const segment = pagePath(id).slice('/anime/'.length);
      expect(decodeURIComponent(segment)).toBe(id);
    }
  });
});

describe('other in-app paths', () => {
  it.each([
    [genrePath('slice of life'), '/genres/slice%20of%20life'],
    [mangaPath('one-piece'), '/manga/one-piece'],
    [readPath('one-piece-chapter-10.5'), '/read/one-piece-chapter-10.5'],
    [readPath('a/b'), '/read/a%2Fb'],
    [historyPath(), '/history'],
    [historyPath('komik'), '/history?tab=komik'],
    [favoritesPath('anime'), '/favorites'],
    [favoritesPath('komik'), '/favorites?tab=komik'],
  ])('%s', (path, expected) => expect(path).toBe(expected));

  it.each([
    ['komik', 'komik'],
    ['anime', 'anime'],
    ['KOMIK', 'anime'],
    [null, 'anime'],
  ] as const)('tab %j selects %s', (value, tab) => expect(tabOf(value)).toBe(tab));
});
