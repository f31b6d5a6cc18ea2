import { describe, expect, it } from 'vitest';
import { html, serveSites } from '../testing/site-host';
import { fetchAnimeList, fetchGenrePage, searchAnime } from './catalogue';
import genrePageHtml from './fixtures/genre-action-page-2.html?raw';
import ongoingHtml from './fixtures/ongoing-anime-page-3.html?raw';
import searchHtml from './fixtures/search.html?raw';

describe('request paths', () => {
  it.each([
    [() => fetchAnimeList('complete'), 'https://otakudesu.blog/complete-anime/'],
    [() => fetchAnimeList('ongoing', 3), 'https://otakudesu.blog/ongoing-anime/page/3/'],
    [() => fetchGenrePage('slice of life'), 'https://otakudesu.blog/genres/slice%20of%20life/'],
    [() => fetchGenrePage('ドラマ', 2), 'https://otakudesu.blog/genres/%E3%83%89%E3%83%A9%E3%83%9E/page/2/'],
  ])('%#: %s', async (run, address) => {
    const host = serveSites(() => html(ongoingHtml));
    await run();
    expect(host.requests.map((request) => request.url)).toEqual([address]);
  });

  it('reads the items and the pagination of the list it fetched', async () => {
    serveSites(() => html(genrePageHtml));
    const result = await fetchGenrePage('action', 2);
    expect(result.items.map((item) => item.id)).toEqual(['jujutsu-kaisen-s2-sub-indo', 'kaijuu-8-gou-sub-indo']);
    expect(result.pagination).toMatchObject({ currentPage: 2, prevPage: 1, nextPage: 3, totalPages: 3 });
  });
});

describe('searchAnime', () => {
  it('searches the source for the text and the titles Kitsu knows, ranking the text’s own match first', async () => {
    const host = serveSites((url) => {
      if (url.hostname === 'kitsu.io') {
        const data = [
          { attributes: { canonicalTitle: 'Frieren: Beyond Journey’s End', titles: { en_jp: 'Sousou no Frieren' } } },
        ];
        return new Response(JSON.stringify({ data }));
      }
      return html(searchHtml);
    });
    const results = await searchAnime('frieren');
    const searches = host.requests.filter((request) => request.url.includes('post_type=anime')).map((r) => r.url);
    expect(searches).toEqual([
      'https://otakudesu.blog/?s=frieren&post_type=anime',
      'https://otakudesu.blog/?s=Sousou%20no%20Frieren&post_type=anime',
    ]);
    expect(results[0]?.id).toBe('sousou-frieren-sub-indo');
  });
});
