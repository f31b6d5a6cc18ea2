import { describe, expect, it } from 'vitest';
import { PLAYER_KEY_HINT } from '../player/playback';
import { isInModal, isTextEntry, keyAction, keyRows, type KeyTable } from './keyTable';

const TABLE: KeyTable<'down' | 'up' | 'next' | 'help' | 'back'> = [
  { keys: [' ', 'PageDown'], shift: false, action: 'down', label: 'turun' },
  { keys: [' '], shift: true, action: 'up', label: 'naik' },
  { keys: ['PageUp'], action: 'up', label: 'naik' },
  { keys: ['n'], shift: true, action: 'next', label: 'berikutnya' },
  { keys: ['?'], action: 'help', label: 'bantuan' },
  { keys: ['ArrowLeft'], alt: true, action: 'back', label: 'kembali' },
];

const press = (key: string, extra: Partial<{ shiftKey: boolean; ctrlKey: boolean; altKey: boolean }> = {}) =>
  keyAction(TABLE, { key, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...extra });

describe('keyAction', () => {
  it.each([
    [' ', {}, 'down'],
    [' ', { shiftKey: true }, 'up'],
    ['PageDown', {}, 'down'],
    ['PageDown', { shiftKey: true }, null],
    ['PageUp', {}, 'up'],
    ['PageUp', { shiftKey: true }, 'up'],
    ['N', { shiftKey: true }, 'next'],
    ['n', {}, null],
    ['?', { shiftKey: true }, 'help'],
    ['?', { ctrlKey: true }, null],
    [' ', { altKey: true }, null],
    ['x', {}, null],
    ['ArrowLeft', { altKey: true }, 'back'],
    ['ArrowLeft', {}, null],
    ['PageUp', { altKey: true }, null],
  ])('%j with %j gives %s', (key, extra, action) => {
    expect(press(key, extra)).toBe(action);
  });
});

describe('keyRows', () => {
  it('writes keys as the user sees them and joins bindings that do the same thing', () => {
    expect(keyRows(TABLE)).toEqual([
      { keys: ['Spasi', 'Page Down'], label: 'turun' },
      { keys: ['Shift+Spasi', 'Page Up'], label: 'naik' },
      { keys: ['Shift+N'], label: 'berikutnya' },
      { keys: ['?'], label: 'bantuan' },
      { keys: ['Alt+←'], label: 'kembali' },
    ]);
  });

  it('gives the player hint from the same table as its keys', () => {
    expect(PLAYER_KEY_HINT).toBe(
      'Spasi/K putar atau jeda · ←/J mundur 10 detik · →/L maju 10 detik · F layar penuh · M bisu · ' +
        'Shift+N episode berikutnya · Shift+P episode sebelumnya',
    );
  });
});

describe('isTextEntry', () => {
  it('gives keys to text fields but not to buttons or the page', () => {
    const field = document.createElement('input');
    const box = document.createElement('input');
    box.type = 'checkbox';
    expect(isTextEntry(field)).toBe(true);
    expect(isTextEntry(document.createElement('textarea'))).toBe(true);
    expect(isTextEntry(box)).toBe(false);
    expect(isTextEntry(document.createElement('button'))).toBe(false);
    expect(isTextEntry(document.body)).toBe(false);
  });
});

describe('isInModal', () => {
  it('knows a control inside a modal dialog from one on the page', () => {
    document.body.innerHTML = '<div role="dialog" aria-modal="true"><button>a</button></div><button>b</button>';
    const [inside, outside] = document.querySelectorAll('button');
    expect(isInModal(inside ?? null)).toBe(true);
    expect(isInModal(outside ?? null)).toBe(false);
    expect(isInModal(null)).toBe(false);
  });
});
