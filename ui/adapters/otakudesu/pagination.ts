import { pageBounds, type Pagination } from '../common';

const PAGE_IN_LINK = /page\/(\d+)\//;

function positiveNumber(text: string | null | undefined): number | null {
  const trimmed = text?.trim() ?? '';
  if (trimmed === '') return null;
  const value = Number(trimmed);
  return Number.isFinite(value) && value !== 0 ? value : null;
}

/** A page link's number from its address, else from its text. */
export function pageNumberOf(element: Element | null | undefined): number | null {
  if (!element) return null;
  const fromLink = PAGE_IN_LINK.exec(element.getAttribute('href') ?? '')?.[1];
  if (fromLink !== undefined) return positiveNumber(fromLink);
  return positiveNumber(element.textContent);
}

/** The position shown by the page's navigation; null when it has none. */
export function parsePagination(doc: Document, requestedPage: number): Pagination | null {
  const container = doc.querySelector('.pagination .pagenavix');
  if (!container) return null;
  const currentPage = positiveNumber(container.querySelector('.page-numbers.current')?.textContent) ?? requestedPage;
  const next = container.querySelector('.page-numbers.next');
  const last = container.lastElementChild === next ? next?.previousElementSibling : container.lastElementChild;
  return pageBounds(currentPage, pageNumberOf(next), pageNumberOf(last) ?? currentPage);
}
