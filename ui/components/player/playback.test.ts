import { describe, expect, it } from 'vitest';
import { dueForSave, hostLabel, playerKeyAction, resumePosition } from './playback';

describe('resumePosition', () => {
  it.each([
    [{ position: 600, duration: 1440 }, 600],
    [{ position: 8, duration: 1440 }, 0],
    [{ position: 10, duration: 1440 }, 0],
    [{ position: 1420, duration: 1440 }, 0],
    [{ position: 1410, duration: 1440 }, 0],
    [{ position: 1409, duration: 1440 }, 1409],
    [undefined, 0],
  ])('%o starts at %s', (saved, expected) => {
    expect(resumePosition(saved)).toBe(expected);
  });
});

describe('dueForSave', () => {
  it('saves the first update after the start, then every 5 s, never before playing begins', () => {
    expect(dueForSave(1000, null, 0.2)).toBe(true);
    expect(dueForSave(1000, null, 0)).toBe(false);
    expect(dueForSave(5999, 1000, 5)).toBe(false);
    expect(dueForSave(6000, 1000, 5)).toBe(true);
  });
});

describe('playerKeyAction', () => {
  const press = (key: string, extra: Partial<{ shiftKey: boolean; ctrlKey: boolean }> = {}) =>
    playerKeyAction({ key, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...extra });

  it.each([
    [' ', 'toggle-play'],
    ['k', 'toggle-play'],
    ['K', 'toggle-play'],
    ['ArrowLeft', 'back'],
    ['j', 'back'],
    ['ArrowRight', 'forward'],
    ['l', 'forward'],
    ['f', 'fullscreen'],
    ['m', 'mute'],
    ['x', null],
    ['Enter', null],
  ])('%j gives %s', (key, action) => {
    expect(press(key)).toBe(action);
  });

  it('moves between episodes only with Shift, and leaves Control shortcuts alone', () => {
    expect(press('N', { shiftKey: true })).toBe('next-episode');
    expect(press('P', { shiftKey: true })).toBe('previous-episode');
    expect(press('n')).toBeNull();
    expect(press('F', { shiftKey: true })).toBeNull();
    expect(press('f', { ctrlKey: true })).toBeNull();
  });
});

describe('hostLabel', () => {
  it('shows the host without a leading www.', () => {
    expect(hostLabel('https://www.mp4upload.com/embed-1.html')).toBe('mp4upload.com');
    expect(hostLabel('https://filedon.co/embed/x')).toBe('filedon.co');
  });
});
