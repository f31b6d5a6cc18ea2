import { describe, expect, it } from 'vitest';
import { chapterNeighbours, currentImageIndex, pageToSave, readerKey } from './readerRules';

const list = ['c-3', 'c-2', 'c-1'].map((id) => ({ id, title: id, date: null }));

describe('chapterNeighbours', () => {
  it.each([
    ['the newest', 'c-3', 'c-2', null, true],
    ['a middle one', 'c-2', 'c-1', 'c-3', true],
    ['the oldest', 'c-1', null, 'c-2', true],
    ['one missing from the list', 'c-9', null, null, false],
  ])('%s', (_case, id, older, newer, listed) => {
    const found = chapterNeighbours(list, id);
    expect([found.older?.id ?? null, found.newer?.id ?? null, found.listed]).toEqual([older, newer, listed]);
  });
});

describe('the page to save', () => {
  // Bottoms of four images in window coordinates; the line sits 80 px under the area's top at 0.
  const bottoms = [-500, 60, 900, 1800];

  it('is the first image reaching below the line, and the last image saves the top', () => {
    expect(currentImageIndex(bottoms, 80)).toBe(2);
    expect(currentImageIndex(bottoms, -600)).toBe(0);
    expect(currentImageIndex(bottoms, 2000)).toBe(-1);
    expect(pageToSave(2, 4)).toBe(2);
    expect(pageToSave(3, 4)).toBe(0);
  });
});

describe('readerKey', () => {
  const press = (key: string, extra: Partial<KeyboardEvent> = {}, target: EventTarget | null = document.body) =>
    readerKey({ key, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...extra, target });

  it.each([
    [' ', {}, 'screen-down'],
    [' ', { shiftKey: true }, 'screen-up'],
    ['PageDown', {}, 'screen-down'],
    ['PageUp', {}, 'screen-up'],
    ['Home', {}, 'first'],
    ['End', {}, 'last'],
    ['ArrowLeft', {}, 'older'],
    ['[', {}, 'older'],
    ['ArrowRight', {}, 'newer'],
    [']', {}, 'newer'],
    ['ArrowRight', { altKey: true }, null],
    ['End', { ctrlKey: true }, null],
    ['a', {}, null],
  ])('%j with %j gives %s', (key, extra, action) => {
    expect(press(key, extra)).toBe(action);
  });

  it('does nothing while a text field has focus', () => {
    expect(press(' ', {}, document.createElement('input'))).toBeNull();
    expect(press('ArrowLeft', {}, document.createElement('textarea'))).toBeNull();
    expect(press('End', {}, document.createElement('button'))).toBe('last');
  });

  it('leaves the keys to a modal dialog open over the page', () => {
    const dialog = document.createElement('div');
    dialog.setAttribute('aria-modal', 'true');
    const close = dialog.appendChild(document.createElement('button'));
    expect(press('End', {}, close)).toBeNull();
  });
});
