import { fieldsOf, nonEmptyString, own } from '../../host/narrow';
import type { Kind } from '../kinds';

/** A shelf of the user's own: favourites of either kind, by id; a title may stand on several. */
export interface Shelf {
  readonly id: string;
  readonly name: string;
  readonly anime: readonly string[];
  readonly manga: readonly string[];
}

/** Kept apart from the library record, which stays as it is. */
export interface ShelfRecord {
  readonly version: 1;
  readonly shelves: readonly Shelf[];
}

export const SHELF_KINDS: readonly Kind[] = ['anime', 'manga'];

export function emptyShelves(): ShelfRecord {
  return { version: 1, shelves: [] };
}

function ids(value: unknown): string[] {
  return Array.isArray(value) ? [...new Set(value.filter(nonEmptyString))] : [];
}

function shelfOf(value: unknown): Shelf | null {
  const fields = fieldsOf(value);
  if (!fields) return null;
  const id = own(fields, 'id');
  const name = own(fields, 'name');
  if (!nonEmptyString(id) || !nonEmptyString(name) || name.trim() === '') return null;
  return { id, name: name.trim(), anime: ids(own(fields, 'anime')), manga: ids(own(fields, 'manga')) };
}

/** Outside input (stored or imported): null unless version 1; bad shelves dropped, repeated ids kept once. */
export function sanitizeShelves(value: unknown): ShelfRecord | null {
  const fields = fieldsOf(value);
  if (!fields || own(fields, 'version') !== 1) return null;
  const list = own(fields, 'shelves');
  const seen = new Set<string>();
  const shelves = (Array.isArray(list) ? list : []).map(shelfOf).filter((shelf): shelf is Shelf => {
    if (!shelf || seen.has(shelf.id)) return false;
    seen.add(shelf.id);
    return true;
  });
  return { version: 1, shelves };
}
