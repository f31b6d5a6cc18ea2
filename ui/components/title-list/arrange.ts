// How a page of titles is ordered and narrowed: pure rules over a neutral view of a listed title.

export type SortKey = 'opened' | 'title' | 'added' | 'new';
export type FilterKey = 'all' | 'ongoing' | 'complete' | 'new';
export type TitleStatus = 'ongoing' | 'complete';

export interface ListView {
  readonly sort: SortKey;
  readonly filter: FilterKey;
}

/** What a favourite or history entry offers to sort and filter by; unknown times are null. */
export interface ListedTitle {
  readonly title: string;
  readonly openedAt: number | null;
  readonly addedAt: number | null;
  readonly newCount: number;
  readonly status: TitleStatus | null;
}

const collator = new Intl.Collator('id', { sensitivity: 'base', numeric: true });

/** The site's status text as one of the two the filter knows; null for anything else or none. */
export function statusOf(text: string | null | undefined): TitleStatus | null {
  const key = text?.trim().toLowerCase() ?? '';
  if (/^(ongoing|berjalan|sedang tayang)/.test(key)) return 'ongoing';
  if (/^(complete|completed|tamat|end|selesai)/.test(key)) return 'complete';
  return null;
}

/** Lower case without accents, for matching as one types ("Pokémon" is found by "pokemon"). */
export function foldedText(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').toLocaleLowerCase('id');
}

const newest = (time: number | null) => time ?? Number.NEGATIVE_INFINITY;

const ORDERS: Readonly<Record<SortKey, (a: ListedTitle, b: ListedTitle) => number>> = {
  opened: (a, b) => newest(b.openedAt) - newest(a.openedAt) || 0,
  title: (a, b) => collator.compare(a.title, b.title),
  added: (a, b) => newest(b.addedAt) - newest(a.addedAt) || 0,
  new: (a, b) => b.newCount - a.newCount,
};

const FILTERS: Readonly<Record<FilterKey, (item: ListedTitle) => boolean>> = {
  all: () => true,
  ongoing: (item) => item.status === 'ongoing',
  complete: (item) => item.status === 'complete',
  new: (item) => item.newCount > 0,
};

/**
 * The titles to show: those passing the filter and containing the search text, in the chosen order.
 * The sort is stable, so equal titles keep the order they came in (the library's).
 */
export function arrangeTitles<T extends ListedTitle>(items: readonly T[], view: ListView, search: string): T[] {
  const wanted = foldedText(search.trim());
  return items
    .filter((item) => FILTERS[view.filter](item) && foldedText(item.title).includes(wanted))
    .sort(ORDERS[view.sort]);
}
