import { describe, expect, it } from 'vitest';
import { isNewerVersion } from './version';

describe('isNewerVersion', () => {
  it.each([
    ['v0.4.1', '0.4.0', true],
    ['0.10.0', '0.4.0', true],
    ['0.4', '0.4.0', false],
    ['0.4.0.1', '0.4.0', false],
    ['1.0.0-beta', '0.4.0', true],
    ['0.4.1-beta', '0.4.0', false],
    ['0.4.0', '0.4.0', false],
    ['0.3.9', '0.4.0', false],
    ['V0.4.1', '0.4.0', false],
    ['vv0.4.1', '0.4.0', false],
    ['0.5', '0.4.9', true],
  ])('%s against %s is %s', (candidate, current, newer) => {
    expect(isNewerVersion(candidate, current)).toBe(newer);
  });
});
