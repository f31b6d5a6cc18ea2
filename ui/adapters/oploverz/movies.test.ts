import { describe, expect, it } from 'vitest';
import { html, serveSites } from '../testing/site-host';
import listHtml from './fixtures/movie-list-page-2.html?raw';
import playerHtml from './fixtures/movie-kimi-no-na-wa-player.html?raw';
import { NO_MOVIE_PLAYER_TEXT, fetchMovieList, fetchMovieStreams } from './movies';

describe('fetchMovieList', () => {
  it.each([
    [1, 'https://oploverz.am/anime/?type=Movie&order=update'],
    [2, 'https://oploverz.am/anime/?type=Movie&order=update&page=2'],
  ])('page %i is requested at %s', async (page, address) => {
    const host = serveSites(() => html(listHtml));
    await fetchMovieList(page);
    expect(host.requests[0]?.url).toBe(address);
  });

  it('tells the next page by the next link and never a total', async () => {
    serveSites(() => html(listHtml));
    expect((await fetchMovieList(2)).pagination).toEqual({
      currentPage: 2,
      prevPage: 1,
      hasPrevPage: true,
      nextPage: 3,
      hasNextPage: true,
      totalPages: null,
    });
    serveSites(() => html(listHtml.replace('class="r"', 'class="l"')));
    expect((await fetchMovieList(1)).pagination).toMatchObject({ prevPage: null, nextPage: null, hasNextPage: false });
  });
});

describe('fetchMovieStreams', () => {
  const EPISODE = 'https://oploverz.am/kimi-no-na-wa-movie-subtitle-indonesia/';

  it('upgrades each Filedon player that has a direct file and keeps the rest as embeds, in order', async () => {
    serveSites((url) => {
      if (url.href === EPISODE) return html(playerHtml);
      if (url.pathname === '/embed/KnNw720') {
        const state = JSON.stringify({ props: { url: 'https://cdn.filedon.co/knnw-720.mp4' } }).replaceAll(
          '"',
          '&quot;',
        );
        return html(`<div id="app" data-page="${state}"></div>`);
      }
      if (url.pathname === '/embed/KnNw480') return new Response('', { status: 500 });
      return undefined;
    });
    expect(await fetchMovieStreams(EPISODE)).toEqual([
      {
        embedUrl: 'https://filedon.co/embed/KnNw720',
        source: { kind: 'video', url: 'https://cdn.filedon.co/knnw-720.mp4' },
      },
      {
        embedUrl: 'https://filedon.co/embed/KnNw480',
        source: { kind: 'embed', url: 'https://filedon.co/embed/KnNw480' },
      },
      { embedUrl: 'https://mega.nz/embed/kNnW#k', source: { kind: 'embed', url: 'https://mega.nz/embed/kNnW#k' } },
    ]);
  });

  it('fails without a status when the page has no player', async () => {
    serveSites(() => html('<html><body><div id="embed_holder"></div></body></html>'));
    await expect(fetchMovieStreams(EPISODE)).rejects.toMatchObject({
      message: NO_MOVIE_PLAYER_TEXT,
      status: undefined,
    });
  });
});
