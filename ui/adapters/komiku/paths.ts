/** Listing-host path of one page of a category; "latest" and "popular" are fixed lists. */
export function mangaListPath(category: string, page = 1): string {
  const suffix = page > 1 ? `page/${page}/` : '';
  if (category === 'latest') return `/manga/${suffix}`;
  if (category === 'popular') return `/other/rekomendasi/${suffix}`;
  return `/manga/${suffix}?orderby=&category_name=${category}&genre=&genre2=&status=`;
}
