import { describe, expect, it } from 'vitest';
import { clickTurn, pageViews, pagedKey, viewOfPage, type Direction } from './pagedRules';

describe('the paged keys per direction', () => {
  const press = (key: string, direction: Direction, extra: Partial<KeyboardEvent> = {}) =>
    pagedKey(
      { key, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, target: document.body, ...extra },
      direction,
    );

  it.each([
    ['ArrowLeft', 'forward', 'back'],
    ['ArrowRight', 'back', 'forward'],
    ['ArrowDown', 'forward', 'forward'],
    ['ArrowUp', 'back', 'back'],
    ['PageDown', 'forward', 'forward'],
    ['PageUp', 'back', 'back'],
    [' ', 'forward', 'forward'],
    ['Home', 'first', 'first'],
    ['End', 'last', 'last'],
    ['[', 'older', 'older'],
    [']', 'newer', 'newer'],
    ['a', null, null],
  ])('%j is %s right to left and %s left to right', (key, rtl, ltr) => {
    expect([press(key, 'rtl'), press(key, 'ltr')]).toEqual([rtl, ltr]);
  });

  it('turns back on Shift+Space, and leaves modified keys, text fields and modal dialogs alone', () => {
    expect(press(' ', 'rtl', { shiftKey: true })).toBe('back');
    expect(press('ArrowLeft', 'rtl', { ctrlKey: true })).toBeNull();
    expect(press('ArrowLeft', 'rtl', { target: document.createElement('input') })).toBeNull();
    const dialog = document.createElement('div');
    dialog.setAttribute('aria-modal', 'true');
    const inside = dialog.appendChild(document.createElement('button'));
    expect(press('ArrowLeft', 'rtl', { target: inside })).toBeNull();
  });
});

describe('a click on the page', () => {
  it.each([
    [10, 'rtl', 'forward'],
    [10, 'ltr', 'back'],
    [290, 'rtl', 'back'],
    [290, 'ltr', 'forward'],
    [150, 'rtl', null],
    [150, 'ltr', null],
  ] as const)('at x %i of 300 %s turns %s', (x, direction, turn) => {
    expect(clickTurn(x, 300, direction)).toBe(turn);
  });
});

describe('the pages shown together', () => {
  it.each([
    ['one page a view without a spread', ['tall', 'tall', 'tall'], false, [[0], [1], [2]]],
    ['tall pages in pairs, an odd one left alone', ['tall', 'tall', 'tall'], true, [[0, 1], [2]]],
    ['a wide page alone, pairing on after it', ['tall', 'wide', 'tall', 'tall'], true, [[0], [1], [2, 3]]],
    ['a page not yet sized as tall', [null, 'tall', 'wide'], true, [[0, 1], [2]]],
    ['nothing for no pages', [], true, []],
  ] as const)('%s', (_case, shapes, paired, views) => {
    expect(pageViews(shapes, paired)).toEqual(views);
  });

  it('finds the view of a page, and the first for a page beyond the chapter', () => {
    const views = [[0, 1], [2], [3, 4]];
    expect([viewOfPage(views, 4), viewOfPage(views, 2), viewOfPage(views, 9)]).toEqual([2, 1, 0]);
  });
});
