import type { Kind } from '../kinds';
import type { Shelf, ShelfRecord } from './record';

// Pure rules over the shelf record: each returns the new record, or the same one when nothing changes.

export const SHELF_NAME_MAX = 40;

const names = new Intl.Collator('id', { sensitivity: 'base' });

export type ShelfNameProblem = 'empty' | 'tooLong' | 'taken';

/** Why a name cannot be used (null when it can); `except` is the shelf being renamed. */
export function shelfNameProblem(record: ShelfRecord, name: string, except?: string): ShelfNameProblem | null {
  const trimmed = name.trim();
  if (trimmed === '') return 'empty';
  if (trimmed.length > SHELF_NAME_MAX) return 'tooLong';
  const taken = record.shelves.some((shelf) => shelf.id !== except && names.compare(shelf.name, trimmed) === 0);
  return taken ? 'taken' : null;
}

export const SHELF_NAME_PROBLEMS: Readonly<Record<ShelfNameProblem, string>> = {
  empty: 'Nama rak belum diisi.',
  tooLong: `Nama rak paling panjang ${SHELF_NAME_MAX} huruf.`,
  taken: 'Sudah ada rak dengan nama ini.',
};

/** The next free id: ids are never reused within a record, so a deleted shelf's id names nothing. */
function nextId(record: ShelfRecord): string {
  const numbers = record.shelves.map((shelf) => Number(shelf.id.replace(/^rak-/, ''))).filter(Number.isInteger);
  return `rak-${Math.max(0, ...numbers) + 1}`;
}

export function createShelf(record: ShelfRecord, name: string): ShelfRecord {
  if (shelfNameProblem(record, name)) return record;
  const shelf: Shelf = { id: nextId(record), name: name.trim(), anime: [], manga: [] };
  return { ...record, shelves: [...record.shelves, shelf] };
}

function changeShelf(record: ShelfRecord, id: string, change: (shelf: Shelf) => Shelf): ShelfRecord {
  const index = record.shelves.findIndex((shelf) => shelf.id === id);
  const shelf = record.shelves[index];
  if (!shelf) return record;
  const changed = change(shelf);
  if (changed === shelf) return record;
  return { ...record, shelves: record.shelves.with(index, changed) };
}

export function renameShelf(record: ShelfRecord, id: string, name: string): ShelfRecord {
  if (shelfNameProblem(record, name, id)) return record;
  return changeShelf(record, id, (shelf) => (shelf.name === name.trim() ? shelf : { ...shelf, name: name.trim() }));
}

/** The titles on it stay favourites; only the shelf goes. */
export function deleteShelf(record: ShelfRecord, id: string): ShelfRecord {
  const shelves = record.shelves.filter((shelf) => shelf.id !== id);
  return shelves.length === record.shelves.length ? record : { ...record, shelves };
}

export function shelvesHolding(record: ShelfRecord, kind: Kind, titleId: string): string[] {
  return record.shelves.filter((shelf) => shelf[kind].includes(titleId)).map((shelf) => shelf.id);
}

/** Puts a title on exactly the given shelves and takes it off every other; new members go last. */
export function placeOnShelves(record: ShelfRecord, kind: Kind, titleId: string, shelfIds: readonly string[]) {
  const wanted = new Set(shelfIds);
  let changed = false;
  const shelves = record.shelves.map((shelf) => {
    const holds = shelf[kind].includes(titleId);
    if (holds === wanted.has(shelf.id)) return shelf;
    changed = true;
    const members = holds ? shelf[kind].filter((id) => id !== titleId) : [...shelf[kind], titleId];
    return { ...shelf, [kind]: members };
  });
  return changed ? { ...record, shelves } : record;
}

/**
 * An imported record joins the local one: shelves of the same name (case and accents aside) become
 * one, holding the titles of both; the others are added after the local ones. Nothing local is lost.
 */
export function mergeShelves(local: ShelfRecord, imported: ShelfRecord): ShelfRecord {
  let merged = local;
  for (const shelf of imported.shelves) {
    const same = merged.shelves.find((mine) => names.compare(mine.name, shelf.name) === 0);
    const target = same ?? { id: nextId(merged), name: shelf.name, anime: [], manga: [] };
    const united: Shelf = {
      ...target,
      anime: [...new Set([...target.anime, ...shelf.anime])],
      manga: [...new Set([...target.manga, ...shelf.manga])],
    };
    merged = same
      ? { ...merged, shelves: merged.shelves.map((mine) => (mine === same ? united : mine)) }
      : { ...merged, shelves: [...merged.shelves, united] };
  }
  return merged;
}
