import { ApiError, type LoadedPage, loadHtml, readLoadedPage, readPage, sourceBase } from '../../source';
import { parseListing } from './pages';
import type { OploverzItem } from './records';

/** The page, or null when the site answers that it has no such page. */
export async function fetchOr404(url: string, signal?: AbortSignal): Promise<LoadedPage | null> {
  try {
    return await loadHtml(url, signal);
  } catch (failure) {
    if (failure instanceof ApiError && failure.status === 404) return null;
    throw failure;
  }
}

/**
 * Titles to match against a search text: the current site has no search and lists every series
 * and movie on its A–Z page; a mirror on the old theme has neither that page nor the list, only a search.
 */
export async function searchTitles(text: string, signal?: AbortSignal): Promise<OploverzItem[]> {
  const base = sourceBase('oploverz');
  const indexUrl = `${base}/series`;
  const index = await fetchOr404(indexUrl, signal);
  const listing = (doc: Document) => parseListing(doc, base);
  if (index !== null) return readLoadedPage(indexUrl, index, listing);
  return readPage(`${base}/?s=${encodeURIComponent(text)}`, signal, listing);
}
