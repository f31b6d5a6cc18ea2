import { QueryClient, QueryObserver } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { html, serveSites } from '../testing/site-host';
import chapterHtml from './fixtures/chapter-one-piece-1133.html?raw';
import detailHtml from './fixtures/manga-one-piece.html?raw';
import listHtml from './fixtures/manga-list-page-2.html?raw';
import { fetchMangaChapter, fetchMangaDetail, fetchMangaList, searchMangaBase } from './manga';
import { mangaListQuery } from './queries';

describe('requests', () => {
  it.each([
    [() => fetchMangaList('popular', 2), 'https://api.komiku.org/other/rekomendasi/page/2/'],
    [() => fetchMangaList('manhwa', 2), 'https://api.komiku.org/manga/page/2/?tipe=manhwa'],
    [() => searchMangaBase('solo leveling'), 'https://api.komiku.org/?s=solo%20leveling'],
    [() => fetchMangaDetail('one-piece-indonesia'), 'https://komiku.org/manga/one-piece-indonesia/'],
    [() => fetchMangaChapter('one-piece-chapter-1133'), 'https://komiku.org/one-piece-chapter-1133/'],
  ])('%#: %s', async (run, address) => {
    const host = serveSites((url) =>
      html(url.pathname.startsWith('/manga/') ? detailHtml : url.hostname.startsWith('api.') ? listHtml : chapterHtml),
    );
    await run();
    expect(host.requests.map((request) => request.url)).toEqual([address]);
  });

  it('gives a list page from the listing host with covers on the site and no total', async () => {
    serveSites(() => html(listHtml));
    const list = await fetchMangaList('latest', 2);
    expect(list.items[1]?.posterUrl).toBe('https://komiku.org/uploads/manga/solo-leveling/cover.jpg?w=420');
    expect(list.pagination).toEqual({
      currentPage: 2,
      prevPage: 1,
      hasPrevPage: true,
      nextPage: 3,
      hasNextPage: true,
      totalPages: null,
    });
  });
});

describe('mangaListQuery', () => {
  it('keeps page 1 on show while page 2 of the same category loads, but not across categories', async () => {
    let release: () => void = () => {};
    const gate = new Promise<void>((resolve) => (release = resolve));
    serveSites(async (url) => {
      if (url.pathname.includes('/page/')) await gate;
      return html(listHtml);
    });
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const observer = new QueryObserver(client, mangaListQuery('manhwa', 1));
    const stop = observer.subscribe(() => undefined);
    await client.fetchQuery(mangaListQuery('manhwa', 1));

    observer.setOptions(mangaListQuery('manhwa', 2));
    expect(observer.getCurrentResult()).toMatchObject({
      isPlaceholderData: true,
      data: { pagination: { currentPage: 1 } },
    });
    release();
    await client.fetchQuery(mangaListQuery('manhwa', 2));
    expect(observer.getCurrentResult().data?.pagination?.currentPage).toBe(2);

    observer.setOptions(mangaListQuery('manhua', 1));
    expect(observer.getCurrentResult().data).toBeUndefined();
    stop();
  });
});
