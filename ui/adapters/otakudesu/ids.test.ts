import { describe, expect, it } from 'vitest';
import { canonicalId, movieId, movieSlugOf, pagePath, watchPath } from './ids';

describe('canonicalId', () => {
  it.each([
    ['a plain slug stays', 'one-piece-sub-indo', 'one-piece-sub-indo'],
    ['escapes are decoded once', 'yume%e2%88%9emita-sub-indo', 'yume∞mita-sub-indo'],
    ['a decoded id stays as it is', 'yume∞mita-sub-indo', 'yume∞mita-sub-indo'],
    ['a doubly escaped segment is decoded only once', 'a%2525b', 'a%25b'],
    ['a malformed escape is kept as written', '100%-sub-indo', '100%-sub-indo'],
    ['a malformed escape beside a good one keeps only the good one decoded', '50%-yume%e2%88%9e', '50%-yume∞'],
    ['a truncated multi-byte escape is kept as written', 'abc%e2%88-x', 'abc%e2%88-x'],
  ])('%s', (_case, segment, expected) => {
    expect(canonicalId(segment)).toBe(expected);
  });
});

describe('route helpers', () => {
  it('tells movie ids apart by their prefix', () => {
    expect(movieSlugOf(movieId('kimi-no-na-wa'))).toBe('kimi-no-na-wa');
    expect(movieSlugOf('one-piece')).toBeNull();
  });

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
