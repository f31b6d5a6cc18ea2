import { describe, expect, it } from 'vitest';
import { historyIndex, historyKeyStep, titleListPath } from './goingBack';

const press = (key: string, held: Partial<Record<'altKey' | 'ctrlKey' | 'metaKey' | 'shiftKey', boolean>>) => ({
  key,
  altKey: false,
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  ...held,
});

describe('history steps', () => {
  it.each([
    ['Alt+←', press('ArrowLeft', { altKey: true }), -1],
    ['Alt+→', press('ArrowRight', { altKey: true }), 1],
    ['← alone', press('ArrowLeft', {}), null],
    ['Ctrl+Alt+←', press('ArrowLeft', { altKey: true, ctrlKey: true }), null],
    ['Alt+Shift+←', press('ArrowLeft', { altKey: true, shiftKey: true }), null],
    ['Alt+↑', press('ArrowUp', { altKey: true }), null],
  ])('%s', (_, key, step) => expect(historyKeyStep(key)).toBe(step));

  it.each([
    [{ usr: null, key: 'a1', idx: 2 }, 2],
    [{ usr: null, key: 'default', idx: 0 }, 0],
    [null, 0],
    [{ idx: '3' }, 0],
  ])('the place of %j in the history', (state, index) => expect(historyIndex(state)).toBe(index));
});

describe('title pages', () => {
  it.each([
    ['/anime/one-piece', '/'],
    ['/movie/suzume', '/'],
    ['/manga/one-piece', '/manga'],
    ['/manga', null],
    ['/watch/one-piece-episode-1', null],
    ['/anime/one-piece/extra', null],
    ['/', null],
  ])('%s goes back to %s', (path, list) => expect(titleListPath(path)).toBe(list));
});
