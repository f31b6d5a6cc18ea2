import { describe, expect, it } from 'vitest';
import { isInAppPath } from './openPath';

describe('in-app paths a host may open', () => {
  it.each([
    ['/manga/one-piece', true],
    ['/', true],
    ['/watch/Op-Episode-1_sub.id', true],
    ['/movie/oploverz:suzume', true],
    ['//host/x', false],
    ['anime/x', false],
    ['/anime/x?y=1', false],
    ['/anime/x#top', false],
    ['/anime/%20', false],
    ['/anime/x y', false],
    ['https://example.org/', false],
    ['', false],
    [42, false],
    [null, false],
    [{ path: '/manga' }, false],
  ])('%j → %s', (path, valid) => {
    expect(isInAppPath(path)).toBe(valid);
  });
});
