export type { Shelf, ShelfRecord } from './record';
export { sanitizeShelves } from './record';
export { SHELF_NAME_MAX, SHELF_NAME_PROBLEMS, shelfNameProblem, shelvesHolding } from './operations';
export {
  addShelf,
  getShelves,
  importShelves,
  moveToShelves,
  removeShelf,
  renameShelfTo,
  shelfStore,
  useShelves,
} from './store';
