import { beforeEach, describe, expect, it } from 'vitest';
import {
  getReadingModes,
  importReadingModes,
  loadReadingModes,
  mergeReadingModes,
  READING_MODES_KEY,
  sanitizeReadingModes,
  setDefaultReadingMode,
  setTitleReadingMode,
} from './reading-modes';

beforeEach(() => {
  localStorage.clear();
  loadReadingModes();
});

describe('sanitizeReadingModes', () => {
  it.each([
    ['nothing', null, { default: 'auto', titles: {} }],
    ['a list', ['rtl'], { default: 'auto', titles: {} }],
    ['an unknown default', { default: 'spread', titles: {} }, { default: 'auto', titles: {} }],
    [
      'unknown modes and empty ids dropped',
      { default: 'ltr', titles: { a: 'rtl', b: 'sideways', '': 'strip', c: 1 } },
      { default: 'ltr', titles: { a: 'rtl' } },
    ],
    ['titles that are no object', { default: 'strip', titles: 'a' }, { default: 'strip', titles: {} }],
  ])('reads %s', (_case, value, modes) => {
    expect(sanitizeReadingModes(value)).toEqual(modes);
  });

  it('keeps no inherited name', () => {
    const parsed: unknown = JSON.parse('{"titles":{"__proto__":"rtl","constructor":"ltr"}}');
    const modes = sanitizeReadingModes(parsed);
    expect(Object.getPrototypeOf(modes.titles)).toBe(Object.prototype);
    expect(Object.keys(modes.titles)).toEqual(['__proto__', 'constructor']);
  });
});

describe('the stored choices', () => {
  it('keep a title choice and the default under their own key, read again at start', () => {
    setTitleReadingMode('one-piece', 'ltr');
    setDefaultReadingMode('strip');
    expect(JSON.parse(localStorage.getItem(READING_MODES_KEY) ?? 'null')).toEqual({
      default: 'strip',
      titles: { 'one-piece': 'ltr' },
    });
    expect(localStorage.getItem('nontaru:library')).toBeNull();
    loadReadingModes();
    expect(getReadingModes()).toEqual({ default: 'strip', titles: { 'one-piece': 'ltr' } });
  });

  it('start empty from unreadable text', () => {
    localStorage.setItem(READING_MODES_KEY, '{not json');
    loadReadingModes();
    expect(getReadingModes()).toEqual({ default: 'auto', titles: {} });
  });

  it('merge an import: a choice made here stays, the file adds the rest', () => {
    const local = { default: 'auto', titles: { a: 'rtl', b: 'strip' } } as const;
    const imported = { default: 'ltr', titles: { a: 'ltr', c: 'spread' } } as const;
    expect(mergeReadingModes(local, imported)).toEqual({
      default: 'ltr',
      titles: { a: 'rtl', b: 'strip', c: 'spread' },
    });
    expect(mergeReadingModes({ ...local, default: 'strip' }, imported).default).toBe('strip');
  });

  it('change nothing for a backup without them', () => {
    setTitleReadingMode('a', 'rtl');
    const before = getReadingModes();
    importReadingModes(undefined);
    expect(getReadingModes()).toBe(before);
    importReadingModes({ titles: { b: 'ltr' } });
    expect(getReadingModes().titles).toEqual({ a: 'rtl', b: 'ltr' });
  });
});
