import { afterEach, describe, expect, it, vi } from 'vitest';
import { pullDistance, pullIndicatorLook, refreshAtLeast, releaseRefreshes } from './pull';

describe('pull to refresh', () => {
  it.each([
    ['a first move down', 0, 40, 0, 20],
    ['a first move up', 0, -10, 0, null],
    ['a first move of nothing', 0, 0, 0, null],
    ['a first move more sideways than down', 30, 20, 0, null],
    ['a sideways move once pulling', 30, 20, 10, 10],
    ['back above the start once pulling', 0, -10, 10, 0],
    ['far down', 0, 400, 90, 96],
  ])('%s', (_, dx, dy, pulledSoFar, expected) => {
    expect(pullDistance(dx, dy, pulledSoFar)).toBe(expected);
  });

  it.each([
    [150, true],
    [128, true],
    [127, false],
    [120, false],
  ])('a release after %i px refreshes: %s', (fingerPx, refreshes) => {
    const distance = pullDistance(0, fingerPx, 0);
    expect(distance).not.toBeNull();
    expect(releaseRefreshes(distance ?? 0)).toBe(refreshes);
  });

  it.each([
    [0, { offsetPx: -44, opacity: 0, rotationDeg: 0 }],
    [32, { offsetPx: -12, opacity: 0.5, rotationDeg: 128 }],
    [96, { offsetPx: 52, opacity: 1, rotationDeg: 384 }],
  ])('the indicator at distance %i', (distance, look) => {
    expect(pullIndicatorLook(distance)).toEqual(look);
  });
});

describe('refreshAtLeast', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('holds for 600 ms after a fast refetch, and until a slow refetch ends', async () => {
    vi.useFakeTimers();
    let settled = false;
    void refreshAtLeast(() => Promise.resolve()).then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(599);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(settled).toBe(true);

    settled = false;
    void refreshAtLeast(() => new Promise((done) => setTimeout(done, 1500))).then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(1499);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(settled).toBe(true);
  });
});
