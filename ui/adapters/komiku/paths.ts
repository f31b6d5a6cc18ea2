/**
 * Listing-host path of one page of a category; "latest" and "popular" are fixed lists. Any other
 * category is filtered by `tipe`, the form the site's own links use.
 */
export function mangaListPath(category: string, page = 1): string {
  const suffix = page > 1 ? `page/${page}/` : '';
  if (category === 'latest') return `/manga/${suffix}`;
  if (category === 'popular') return `/other/rekomendasi/${suffix}`;
  return `/manga/${suffix}?tipe=${category}`;
}

/** Listing-host path of the site's own title search, as its search form sends it. */
export function mangaSearchPath(text: string): string {
  return `/?s=${encodeURIComponent(text)}`;
}
