import { ApiError } from './api-error';
import { type LoadedPage, loadHtml } from './fetch';
import { failureKindOf, healthKeyOf, noteOutcome, sourceFailure } from './health';

/**
 * A page of `url` read by its adapter's `parse`. The page loaded, so an adapter's own sentence raised
 * while reading it (its essential element is missing), or a result `isEmpty` finds empty, means the
 * site changed the page; only a page read as it should counts as the site answering.
 */
export async function readLoadedPage<T>(
  url: string,
  page: LoadedPage,
  parse: (doc: Document) => T | Promise<T>,
  isEmpty: (result: T) => boolean = () => false,
): Promise<T> {
  let result: T;
  try {
    result = await parse(page.doc);
  } catch (failure) {
    // A failure of a further request says what it is itself.
    if (failure instanceof ApiError && failureKindOf(failure) === null) throw sourceFailure(failure, url, 'changed');
    throw failure;
  }
  if (isEmpty(result)) noteChanged(url);
  else page.countAnswer();
  return result;
}

function noteChanged(url: string): void {
  const key = healthKeyOf(url);
  if (key) noteOutcome(key, { kind: 'changed' });
}

/** `notFoundText` is the adapter's sentence for a page it cannot read, one over the size bound included. */
export async function readPage<T>(
  url: string,
  signal: AbortSignal | undefined,
  parse: (doc: Document) => T | Promise<T>,
  notFoundText?: string,
): Promise<T> {
  return readLoadedPage(url, await loadHtml(url, signal, notFoundText), parse);
}

/** A list page: one that loads but lists nothing is a page the site changed too. */
export async function readListPage<T extends { items: readonly unknown[] }>(
  url: string,
  signal: AbortSignal | undefined,
  parse: (doc: Document) => T,
): Promise<T> {
  return readLoadedPage(url, await loadHtml(url, signal), parse, (list) => list.items.length === 0);
}
