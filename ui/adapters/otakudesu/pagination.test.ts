import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import ongoingHtml from './fixtures/ongoing-anime-page-3.html?raw';
import { parsePagination } from './pagination';

function navigation(links: string): Document {
  return page(`<div class="pagination"><div class="pagenavix">${links}</div></div>`);
}

describe('parsePagination', () => {
  it('reads page 3 of 17 with a next link to page 4', () => {
    expect(parsePagination(page(ongoingHtml), 3)).toEqual({
      currentPage: 3,
      prevPage: 2,
      hasPrevPage: true,
      nextPage: 4,
      hasNextPage: true,
      totalPages: 17,
    });
  });

  it.each([
    [
      'last page: the current page is the last element',
      '<a class="page-numbers" href="/x/page/16/">16</a><span class="page-numbers current">17</span>',
      9,
      { currentPage: 17, prevPage: 16, nextPage: null, totalPages: 17 },
    ],
    [
      'a next link without a page number and with a word as text',
      '<span class="page-numbers current">1</span><a class="page-numbers" href="/x/page/2/">2</a><a class="next page-numbers" href="/x/?paged=next">Berikutnya</a>',
      1,
      { currentPage: 1, prevPage: null, nextPage: null, totalPages: 2 },
    ],
    [
      'an unreadable current page falls back to the requested page',
      '<span class="page-numbers current">…</span><a class="page-numbers" href="/x/">dots</a>',
      5,
      { currentPage: 5, prevPage: 4, nextPage: null, totalPages: 5 },
    ],
    [
      'a next link read from its text',
      '<span class="page-numbers current">2</span><a class="next page-numbers" href="#"> 3 </a>',
      2,
      { currentPage: 2, prevPage: 1, nextPage: 3, totalPages: 2 },
    ],
  ])('%s', (_case, links, requested, expected) => {
    expect(parsePagination(navigation(links), requested)).toMatchObject({
      ...expected,
      hasPrevPage: expected.prevPage !== null,
      hasNextPage: expected.nextPage !== null,
    });
  });

  it('is null without a navigation block', () => {
    expect(parsePagination(page('<div class="pagination"></div>'), 1)).toBeNull();
  });
});
