import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { keptRecord } from './kept-record';

const sanitize = (value: unknown) => (Array.isArray(value) ? value.filter((item) => typeof item === 'number') : null);
const store = keptRecord<number[]>('nontaru:test-record', sanitize, () => []);
let heard = 0;
let stop = () => {};

beforeEach(() => {
  localStorage.clear();
  store.load();
  heard = 0;
  stop = store.subscribe(() => (heard += 1));
});
afterEach(() => {
  stop();
  vi.restoreAllMocks();
});

const refuseWrites = () =>
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('full', 'QuotaExceededError');
  });

describe('keptRecord', () => {
  it.each([
    ['nothing stored', null, []],
    ['text that is not JSON', '{', []],
    ['a value the sanitiser refuses', '{"a":1}', []],
    ['a stored list', '[1,"x",2]', [1, 2]],
  ])('loads %s', (_, text, record) => {
    if (text !== null) localStorage.setItem('nontaru:test-record', text);
    store.load();
    expect(store.get()).toEqual(record);
    expect(localStorage.getItem('nontaru:test-record')).toBe(text);
  });

  it('a commit stores the whole record, then tells every listener; the same record is no change', () => {
    expect(store.commit([3])).toBe(true);
    expect(localStorage.getItem('nontaru:test-record')).toBe('[3]');
    expect(heard).toBe(1);
    store.commit(store.get());
    expect(heard).toBe(1);
  });

  it('a refused write keeps the change in memory and says it is unsaved', () => {
    refuseWrites();
    expect(store.commit([4])).toBe(false);
    expect(store.get()).toEqual([4]);
    expect(store.unsaved()).toBe(true);
    expect(heard).toBe(1);
  });

  it('commitStored changes nothing when the write is refused', () => {
    store.commit([1]);
    refuseWrites();
    const before = store.get();
    expect(store.commitStored([5])).toBe(false);
    expect(store.get()).toBe(before);
    expect(heard).toBe(1);
  });
});
