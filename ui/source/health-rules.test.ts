import { describe, expect, it } from 'vitest';
import {
  EMPTY_HEALTH,
  type HealthState,
  type Outcome,
  SLOW_MEDIAN_MS,
  healthState,
  medianTime,
  readHealth,
  recordOutcome,
} from './health-rules';

const quick: Outcome = { kind: 'answered', ms: 300 };
const slow: Outcome = { kind: 'answered', ms: SLOW_MEDIAN_MS + 1 };

/** The record after `outcomes`, one a second, in order. */
function after(outcomes: Outcome[]) {
  return outcomes.reduce((health, outcome, index) => recordOutcome(health, outcome, 1_000 * (index + 1)), EMPTY_HEALTH);
}

describe('how outcomes become a source state', () => {
  it.each<[string, Outcome[], HealthState]>([
    ['nothing heard yet', [], 'unknown'],
    ['quick answers', [quick, quick, quick], 'normal'],
    ['mostly slow answers', [slow, quick, slow], 'slow'],
    ['one slow answer among quick ones', [quick, slow, quick], 'normal'],
    ['a first time-out', [{ kind: 'timeout' }], 'slow'],
    ['a time-out after quick answers', [quick, quick, { kind: 'timeout' }], 'slow'],
    ['a refused connection', [quick, { kind: 'connect' }], 'down'],
    ['a refused certificate', [{ kind: 'certificate' }], 'down'],
    ['an error status', [{ kind: 'status' }], 'down'],
    ['an unreadable answer', [{ kind: 'unreadable' }], 'down'],
    ['a page without its essential element', [quick, { kind: 'changed' }], 'changed'],
    ['an answer after failures', [{ kind: 'connect' }, { kind: 'changed' }, quick], 'normal'],
  ])('%s: %s', (_, outcomes, state) => {
    expect(healthState(after(outcomes))).toBe(state);
  });

  it('of an answer and a failure in the same moment, the failure counts', () => {
    const loaded = recordOutcome(EMPTY_HEALTH, quick, 5_000);
    expect(healthState(recordOutcome(loaded, { kind: 'changed' }, 5_000))).toBe('changed');
  });

  it('keeps when the failing began until an answer comes', () => {
    const failing = after([quick, { kind: 'connect' }, { kind: 'timeout' }]);
    expect(failing).toMatchObject({
      lastSuccess: 1_000,
      failingSince: 2_000,
      lastFailure: { at: 3_000, kind: 'timeout' },
    });
    expect(recordOutcome(failing, quick, 4_000)).toMatchObject({ lastSuccess: 4_000, failingSince: null });
  });

  it('times only the last nine answers', () => {
    const health = after([...Array.from({ length: 9 }, () => slow), quick, quick, quick, quick, quick]);
    expect(health.times).toHaveLength(9);
    expect(healthState(health)).toBe('normal');
  });

  it.each([
    [[], null],
    [[5], 5],
    [[9, 1, 5], 5],
    [[4, 1, 3, 2], 2.5],
  ])('the median of %j is %s', (times, median) => {
    expect(medianTime(times)).toBe(median);
  });
});

describe('a stored record', () => {
  it('is read back as it was written', () => {
    const health = after([quick, { kind: 'changed' }]);
    expect(readHealth(JSON.parse(JSON.stringify(health)))).toEqual(health);
  });

  it.each([
    ['not an object', 'x', null],
    ['an unknown failure kind', { lastFailure: { at: 1, kind: 'gone' } }, { ...EMPTY_HEALTH }],
    [
      'times that are not numbers',
      { lastSuccess: 2, times: [1, 'x', null, 3] },
      { ...EMPTY_HEALTH, lastSuccess: 2, times: [1, 3] },
    ],
  ])('%s is mended or dropped', (_, stored, read) => {
    expect(readHealth(stored)).toEqual(read);
  });
});
