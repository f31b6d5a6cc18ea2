import { ApiError } from './api-error';
import { fetchHtml } from './fetch';
import { failureKindOf, healthKeyOf, noteOutcome, sourceFailure } from './health';

/**
 * A page of a source read by its adapter's `parse`. The page loaded, so an adapter's own sentence
 * raised while reading it (its essential element is missing) means the site changed the page.
 */
export async function readPage<T>(
  url: string,
  signal: AbortSignal | undefined,
  parse: (doc: Document) => T | Promise<T>,
): Promise<T> {
  const doc = await fetchHtml(url, signal);
  return readLoadedPage(url, () => parse(doc));
}

/** The same for a page of `url` the adapter has already loaded. */
export async function readLoadedPage<T>(url: string, parse: () => T | Promise<T>): Promise<T> {
  try {
    return await parse();
  } catch (failure) {
    // A failure of a further request says what it is itself.
    if (failure instanceof ApiError && failureKindOf(failure) === null) throw sourceFailure(failure, url, 'changed');
    throw failure;
  }
}

/** A list page: one that loads but lists nothing is a page the site changed too. */
export async function readListPage<T extends { items: readonly unknown[] }>(
  url: string,
  signal: AbortSignal | undefined,
  parse: (doc: Document) => T,
): Promise<T> {
  const list = await readPage(url, signal, parse);
  if (list.items.length === 0) noteEmptyList(url);
  return list;
}

/** For a list the adapter cuts from a page it read itself. */
export function noteEmptyList(url: string): void {
  const key = healthKeyOf(url);
  if (key) noteOutcome(key, { kind: 'changed' });
}
