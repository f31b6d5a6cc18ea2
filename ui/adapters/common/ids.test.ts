import { describe, expect, it } from 'vitest';
import { canonicalId, movieId, movieSlugOf } from './ids';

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

describe('movie ids', () => {
  it('tells movie ids apart by their prefix', () => {
    expect(movieSlugOf(movieId('kimi-no-na-wa'))).toBe('kimi-no-na-wa');
    expect(movieSlugOf('one-piece')).toBeNull();
  });
});
