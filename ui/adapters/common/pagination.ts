import type { Pagination } from './records';

/** A page position from the numbers a list page shows; the previous page follows from the current one. */
export function pageBounds(currentPage: number, nextPage: number | null, totalPages: number | null): Pagination {
  const prevPage = currentPage > 1 ? currentPage - 1 : null;
  return {
    currentPage,
    prevPage,
    hasPrevPage: prevPage !== null,
    nextPage,
    hasNextPage: nextPage !== null,
    totalPages,
  };
}
