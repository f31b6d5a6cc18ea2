import { fieldsOf, own } from '../../host/narrow';
import { keptRecord, useKeptRecord } from '../../library/kept-record';
import type { FilterKey, ListView, SortKey } from './arrange';

export type ListPage = 'favorites' | 'history';

type ListViews = Readonly<Record<ListPage, ListView>>;

/** Each page opens as it always did: favourites with new releases first, history by the last opened. */
export const DEFAULT_VIEWS: ListViews = {
  favorites: { sort: 'new', filter: 'all' },
  history: { sort: 'opened', filter: 'all' },
};

const SORTS: readonly SortKey[] = ['opened', 'title', 'added', 'new'];
const FILTERS: readonly FilterKey[] = ['all', 'ongoing', 'complete', 'new'];

const oneOf = <T extends string>(choices: readonly T[], value: unknown, fallback: T): T =>
  choices.find((choice) => choice === value) ?? fallback;

function viewOf(value: unknown, fallback: ListView): ListView {
  const fields = fieldsOf(value);
  if (!fields) return fallback;
  return {
    sort: oneOf(SORTS, own(fields, 'sort'), fallback.sort),
    filter: oneOf(FILTERS, own(fields, 'filter'), fallback.filter),
  };
}

/** Outside input: an unknown choice falls back to the page's default, the other page's is kept. */
export function sanitizeListViews(value: unknown): ListViews | null {
  const fields = fieldsOf(value);
  if (!fields) return null;
  return {
    favorites: viewOf(own(fields, 'favorites'), DEFAULT_VIEWS.favorites),
    history: viewOf(own(fields, 'history'), DEFAULT_VIEWS.history),
  };
}

export const listViewStore = keptRecord('nontaru:list-views', sanitizeListViews, () => DEFAULT_VIEWS);

/** The page's remembered sort and filter, and the way to change them. */
export function useListView(page: ListPage): [ListView, (change: Partial<ListView>) => void] {
  const views = useKeptRecord(listViewStore);
  return [views[page], (change) => listViewStore.commit({ ...views, [page]: { ...views[page], ...change } })];
}
