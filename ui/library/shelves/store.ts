import type { Kind } from '../kinds';
import { keptRecord, useKeptRecord } from '../kept-record';
import { createShelf, deleteShelf, mergeShelves, placeOnShelves, renameShelf } from './operations';
import { emptyShelves, sanitizeShelves, type ShelfRecord } from './record';

const IMPORT_NOT_STORED = 'Penyimpanan perangkat penuh, jadi rak dari backup ini tidak bisa disimpan.';

export const shelfStore = keptRecord('nontaru:shelves', sanitizeShelves, emptyShelves);

export const getShelves = (): ShelfRecord => shelfStore.get();
export const useShelves = (): ShelfRecord => useKeptRecord(shelfStore);

const change = (rule: (record: ShelfRecord) => ShelfRecord) => {
  shelfStore.commit(rule(shelfStore.get()));
};

export const addShelf = (name: string) => change((record) => createShelf(record, name));
export const renameShelfTo = (id: string, name: string) => change((record) => renameShelf(record, id, name));
export const removeShelf = (id: string) => change((record) => deleteShelf(record, id));
export const moveToShelves = (kind: Kind, titleId: string, shelfIds: readonly string[]) =>
  change((record) => placeOnShelves(record, kind, titleId, shelfIds));

/** All or nothing, like the library's import: shelves that cannot be stored are refused. */
export function importShelves(imported: ShelfRecord): void {
  if (!shelfStore.commitStored(mergeShelves(shelfStore.get(), imported))) throw new Error(IMPORT_NOT_STORED);
}
