// The genre page keeps its page number in the address, so going back returns to the page before.

/** The "page" parameter as a page number: 1 when absent or not a whole number of 1 or more. */
export function pageOf(params: URLSearchParams): number {
  const page = Number(params.get('page') ?? '');
  return Number.isInteger(page) && page >= 1 ? page : 1;
}

/** The query of a page: page 1 is the bare address. */
export function pageQuery(page: number): Record<string, string> {
  return page > 1 ? { page: String(page) } : {};
}
