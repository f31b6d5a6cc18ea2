import { describe, expect, it } from 'vitest';
import {
  createShelf,
  deleteShelf,
  mergeShelves,
  placeOnShelves,
  renameShelf,
  SHELF_NAME_MAX,
  shelfNameProblem,
  shelvesHolding,
} from './operations';
import { emptyShelves, sanitizeShelves, type ShelfRecord } from './record';

const shelf = (id: string, name: string, anime: string[] = [], manga: string[] = []) => ({ id, name, anime, manga });
const record = (...shelves: ReturnType<typeof shelf>[]): ShelfRecord => ({ version: 1, shelves });

describe('naming a shelf', () => {
  const two = record(shelf('rak-1', 'Nanti Ditonton'), shelf('rak-2', 'Selesai'));
  it.each([
    ['', 'empty'],
    ['   ', 'empty'],
    ['x'.repeat(SHELF_NAME_MAX + 1), 'tooLong'],
    ['nanti ditontón', 'taken'],
    ['  SELESAI ', 'taken'],
    ['x'.repeat(SHELF_NAME_MAX), null],
    ['Favorit Lama', null],
  ])('%j gives %s', (name, problem) => {
    expect(shelfNameProblem(two, name)).toBe(problem);
  });

  it('a shelf may keep its own name on renaming', () => {
    expect(shelfNameProblem(two, 'selesai', 'rak-2')).toBeNull();
    expect(shelfNameProblem(two, 'selesai', 'rak-1')).toBe('taken');
  });
});

describe('making, renaming and deleting', () => {
  it('makes shelves in order with ids never reused', () => {
    const made = createShelf(createShelf(emptyShelves(), ' Nanti '), 'Selesai');
    expect(made.shelves).toEqual([shelf('rak-1', 'Nanti'), shelf('rak-2', 'Selesai')]);
    expect(createShelf(deleteShelf(made, 'rak-1'), 'Lagi').shelves.map((s) => s.id)).toEqual(['rak-2', 'rak-3']);
  });

  it.each([
    ['an empty name', (r: ShelfRecord) => createShelf(r, ' ')],
    ['a taken name', (r: ShelfRecord) => createShelf(r, 'nanti')],
    ['renaming to a taken name', (r: ShelfRecord) => renameShelf(r, 'rak-2', 'NANTI')],
    ['renaming to the same name', (r: ShelfRecord) => renameShelf(r, 'rak-2', 'Selesai ')],
    ['renaming an unknown shelf', (r: ShelfRecord) => renameShelf(r, 'rak-9', 'Baru')],
    ['deleting an unknown shelf', (r: ShelfRecord) => deleteShelf(r, 'rak-9')],
    ['placing a title where it already stands', (r: ShelfRecord) => placeOnShelves(r, 'anime', 'a', ['rak-1'])],
  ])('%s returns the same record', (_, rule) => {
    const before = record(shelf('rak-1', 'Nanti', ['a']), shelf('rak-2', 'Selesai'));
    expect(rule(before)).toBe(before);
  });

  it('renames in place and deletes only the shelf', () => {
    const before = record(shelf('rak-1', 'Nanti', ['a']), shelf('rak-2', 'Selesai', ['a']));
    expect(renameShelf(before, 'rak-1', ' Ditunda ').shelves).toEqual([
      shelf('rak-1', 'Ditunda', ['a']),
      shelf('rak-2', 'Selesai', ['a']),
    ]);
    expect(deleteShelf(before, 'rak-1').shelves).toEqual([shelf('rak-2', 'Selesai', ['a'])]);
  });
});

describe('placeOnShelves', () => {
  const before = record(shelf('rak-1', 'A', ['x', 'y']), shelf('rak-2', 'B', [], ['x']), shelf('rak-3', 'C'));

  it('puts a title on exactly the chosen shelves, anime and manga apart', () => {
    const after = placeOnShelves(before, 'anime', 'x', ['rak-2', 'rak-3']);
    expect(after.shelves).toEqual([
      shelf('rak-1', 'A', ['y']),
      shelf('rak-2', 'B', ['x'], ['x']),
      shelf('rak-3', 'C', ['x']),
    ]);
    expect(shelvesHolding(after, 'anime', 'x')).toEqual(['rak-2', 'rak-3']);
    expect(shelvesHolding(after, 'manga', 'x')).toEqual(['rak-2']);
  });

  it('an empty choice takes the title off every shelf', () => {
    expect(shelvesHolding(placeOnShelves(before, 'anime', 'x', []), 'anime', 'x')).toEqual([]);
  });
});

describe('mergeShelves', () => {
  it('unites same-named shelves and appends the others with fresh ids', () => {
    const local = record(shelf('rak-1', 'Nanti', ['a']), shelf('rak-4', 'Selesai', [], ['m']));
    const imported = record(shelf('rak-1', 'Baru', ['c']), shelf('rak-7', 'selesái', ['b'], ['m', 'n']));
    expect(mergeShelves(local, imported).shelves).toEqual([
      shelf('rak-1', 'Nanti', ['a']),
      shelf('rak-4', 'Selesai', ['b'], ['m', 'n']),
      shelf('rak-5', 'Baru', ['c']),
    ]);
  });

  it('merging a record with itself changes nothing visible', () => {
    const local = record(shelf('rak-1', 'Nanti', ['a']), shelf('rak-2', 'Selesai', [], ['m']));
    expect(mergeShelves(local, local)).toEqual(local);
  });
});

describe('sanitizeShelves', () => {
  it.each([null, [], 'x', { version: '1', shelves: [] }, { version: 2, shelves: [] }])('rejects %j', (value) => {
    expect(sanitizeShelves(value)).toBeNull();
  });

  it('drops bad shelves, repeated ids and repeated or empty members', () => {
    const value = {
      version: 1,
      shelves: [
        { id: 'rak-1', name: ' Nanti ', anime: ['a', 'a', '', 3], manga: 'm', extra: true },
        { id: 'rak-1', name: 'Duplikat' },
        { id: 'rak-2', name: '   ' },
        { id: '', name: 'Tanpa id' },
        null,
      ],
    };
    expect(sanitizeShelves(value)).toEqual(record(shelf('rak-1', 'Nanti', ['a'])));
    expect(sanitizeShelves({ version: 1 })).toEqual(emptyShelves());
  });
});
