import { describe, expect, it } from 'vitest';
import { startsAwayFromEdges, swipeNavigation, touchBelongsToContent } from './swipe';

describe('swipe navigation', () => {
  it.each([
    [
      '80 px left in 300 ms on /manga',
      '/manga',
      { dx: -80, dy: 5, durationMs: 300 },
      { to: '/schedule', swipe: 'next' },
    ],
    ['80 px right in 300 ms on /manga', '/manga', { dx: 80, dy: 5, durationMs: 300 }, { to: '/', swipe: 'previous' }],
    ['left on the last page', '/favorites', { dx: -80, dy: 0, durationMs: 300 }, null],
    ['right on the first page', '/', { dx: 80, dy: 0, durationMs: 300 }, null],
    ['on a detail page', '/manga/one-piece', { dx: -80, dy: 0, durationMs: 300 }, null],
    ['on settings', '/settings', { dx: 80, dy: 0, durationMs: 300 }, null],
    ['exactly 70 px', '/', { dx: -70, dy: 35, durationMs: 699 }, { to: '/manga', swipe: 'next' }],
    ['69 px', '/', { dx: -69, dy: 0, durationMs: 100 }, null],
    ['too slow', '/', { dx: -200, dy: 0, durationMs: 700 }, null],
    ['too steep', '/', { dx: -80, dy: 41, durationMs: 200 }, null],
  ])('%s', (_, path, move, expected) => {
    expect(swipeNavigation(path, move)).toEqual(expected);
  });

  it.each([
    [20, false],
    [24, false],
    [25, true],
    [475, true],
    [476, false],
    [490, false],
  ])('a touch at x = %i in a 500 px window may swipe: %s', (x, allowed) => {
    expect(startsAwayFromEdges(x, 500)).toBe(allowed);
  });

  it('leaves touches on fields, players and dialogs to them, but not plain content', () => {
    document.body.innerHTML = `
      <main id="area">
        <div><p id="text">text</p><input id="field" /><div><video id="video"></video></div></div>
        <dialog open><button id="in-dialog">ok</button></dialog>
      </main>`;
    const area = document.getElementById('area') as HTMLElement;
    const byId = (id: string) => document.getElementById(id);
    expect(touchBelongsToContent(byId('text'), area)).toBe(false);
    expect(touchBelongsToContent(byId('field'), area)).toBe(true);
    expect(touchBelongsToContent(byId('video'), area)).toBe(true);
    expect(touchBelongsToContent(byId('in-dialog'), area)).toBe(true);
  });
});
