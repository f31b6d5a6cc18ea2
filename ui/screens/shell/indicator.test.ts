import { describe, expect, it } from 'vitest';
import {
  bumpGeometry,
  bumpPath,
  discTransform,
  frameStep,
  initialIndicator,
  stepIndicator,
  type IndicatorState,
} from './indicator';

/** Runs frames of `dt` seconds until the motion settles; the frame count, or null after 2000. */
function runUntilSettled(start: IndicatorState, target: number | null, dt: number) {
  let state = start;
  let maxStretchSpeed = 0;
  for (let frames = 1; frames <= 2000; frames += 1) {
    const step = stepIndicator(state, target, dt);
    state = step.state;
    maxStretchSpeed = Math.max(maxStretchSpeed, Math.abs(state.speed));
    if (step.settled) return { frames, state, maxStretchSpeed };
  }
  return { frames: null, state, maxStretchSpeed };
}

describe('bottom-bar indicator motion', () => {
  it.each([
    ['to the next item', initialIndicator(0), 1],
    ['across the bar', initialIndicator(0), 4],
    ['back to the first item', initialIndicator(4), 0],
    ['onto an item from none', initialIndicator(null), 2],
  ])('settles %s, snapping exactly onto the target, and stops', (_, start, target) => {
    const run = runUntilSettled(start, target, 0.016);
    expect(run.frames).not.toBeNull();
    expect(run.state).toEqual({ position: target, speed: 0, visibility: 1 });
    expect(run.maxStretchSpeed).toBeGreaterThan(0);
  });

  it('fades away in place when no item is current', () => {
    const run = runUntilSettled({ position: 2, speed: 0, visibility: 1 }, null, 0.016);
    expect(run.frames).not.toBeNull();
    expect(run.state).toEqual({ position: 2, speed: 0, visibility: 0 });
  });

  it('is settled at once when already at rest on the target', () => {
    expect(stepIndicator(initialIndicator(3), 3, 0.016)).toEqual({ state: initialIndicator(3), settled: true });
  });

  it('keeps moving while the speed is high even on the target', () => {
    expect(stepIndicator({ position: 1, speed: 5, visibility: 1 }, 1, 0.016).settled).toBe(false);
  });

  it.each([
    [null, 0.016],
    [0, 0.016],
    [-5, 0.016],
    [10, 0.01],
    [32, 0.032],
    [500, 0.032],
  ])('a frame %s ms after the last steps %s s', (elapsed, dt) => {
    expect(frameStep(elapsed)).toBe(dt);
  });
});

describe('bottom-bar indicator geometry', () => {
  it('centres the bump on the item and flattens it as it stretches', () => {
    expect(bumpGeometry(500, 2, 1, 0)).toEqual({ centre: 250, width: 118, height: 24 });
    const stretched = bumpGeometry(500, 0, 0.5, 0.45);
    expect(stretched.centre).toBe(50);
    expect(stretched.width).toBeCloseTo(118 * 1.585);
    expect(stretched.height).toBeCloseTo(24 * 0.685 * 0.5);
  });

  it('draws the edge through the bump with the curve control points, closing the fill below', () => {
    const bump = { centre: 100, width: 90, height: 20 };
    expect(bumpPath(300, 30, bump)).toBe('M 0 30 L 55 30 C 77.5 30 80 10 100 10 C 120 10 122.5 30 145 30 L 300 30');
    expect(bumpPath(300, 30, bump, 2).endsWith('L 300 30 L 300 32 L 0 32 Z')).toBe(true);
  });

  it.each([
    [1, 0, { translateY: 0, scaleX: 1, scaleY: 1 }],
    [1, 0.4, { translateY: 3.2, scaleX: 1.4, scaleY: 0.8 }],
    [0, 0, { translateY: 0, scaleX: 0, scaleY: 0 }],
  ])('the disc at visibility %s and stretch %s', (visibility, stretch, expected) => {
    const disc = discTransform(visibility, stretch);
    expect(disc.translateY).toBeCloseTo(expected.translateY);
    expect(disc.scaleX).toBeCloseTo(expected.scaleX);
    expect(disc.scaleY).toBeCloseTo(expected.scaleY);
  });
});
