import { describe, expect, it } from 'vitest';
import { isBrowserKey, keepsContextMenu, LOCKED_VIEWPORT, lockBrowserBehaviour } from './startSteps';

describe('browser keys', () => {
  it.each([
    [{ key: 'F5' }, true],
    [{ key: 'F3' }, true],
    [{ key: 'F7' }, true],
    [{ key: 'F6' }, false],
    [{ key: 'r', ctrlKey: true }, true],
    [{ key: 'R', ctrlKey: true }, true],
    [{ key: 'p', metaKey: true }, true],
    [{ key: '+', ctrlKey: true }, true],
    [{ key: '=', ctrlKey: true }, true],
    [{ key: '-', ctrlKey: true }, true],
    [{ key: '0', ctrlKey: true }, true],
    [{ key: 'c', ctrlKey: true }, false],
    [{ key: 'a', ctrlKey: true }, false],
    [{ key: 'r' }, false],
    [{ key: 's' }, false],
  ])('%j is suppressed: %s', (keys, suppressed) => {
    expect(isBrowserKey({ ctrlKey: false, metaKey: false, ...keys })).toBe(suppressed);
  });
});

describe('the context menu', () => {
  it('stays on fields and selected text only', () => {
    document.body.innerHTML = `
      <p id="text">Sinopsis</p>
      <input id="field" />
      <div contenteditable="true"><span id="editable">x</span></div>`;
    const byId = (id: string) => document.getElementById(id);
    expect(keepsContextMenu(byId('text'), window.getSelection())).toBe(false);
    expect(keepsContextMenu(byId('field'), null)).toBe(true);
    expect(keepsContextMenu(byId('editable'), null)).toBe(true);

    const text = byId('text');
    if (!text) throw new Error('fixture');
    window.getSelection()?.selectAllChildren(text);
    expect(keepsContextMenu(text, window.getSelection())).toBe(true);
    window.getSelection()?.removeAllRanges();
  });
});

describe('lockBrowserBehaviour', () => {
  it('locks zoom and cancels reload, the menu on plain content and Control-wheel', () => {
    document.head.innerHTML = '<meta name="viewport" content="width=device-width">';
    document.body.innerHTML = '<p id="text">x</p><input id="field" />';
    lockBrowserBehaviour(window);
    expect(document.querySelector('meta[name="viewport"]')?.getAttribute('content')).toBe(LOCKED_VIEWPORT);

    const fire = (target: EventTarget, event: Event) => {
      target.dispatchEvent(event);
      return event.defaultPrevented;
    };
    const text = document.getElementById('text') as HTMLElement;
    const field = document.getElementById('field') as HTMLElement;
    expect(fire(window, new KeyboardEvent('keydown', { key: 'F5', cancelable: true }))).toBe(true);
    expect(fire(window, new KeyboardEvent('keydown', { key: 'a', cancelable: true }))).toBe(false);
    expect(fire(text, new MouseEvent('contextmenu', { bubbles: true, cancelable: true }))).toBe(true);
    expect(fire(field, new MouseEvent('contextmenu', { bubbles: true, cancelable: true }))).toBe(false);
    expect(fire(window, new WheelEvent('wheel', { ctrlKey: true, cancelable: true }))).toBe(true);
    expect(fire(window, new WheelEvent('wheel', { cancelable: true }))).toBe(false);
  });
});
