import { describe, expect, it } from 'vitest';
import { filedonPlayer, html, serveSites } from '../testing/site-host';
import listHtml from './fixtures/movie-list-page-2.html?raw';
import playerHtml from './fixtures/movie-kimi-no-na-wa-player.html?raw';
import { NO_MOVIE_PLAYER_TEXT, fetchMovieList, fetchMovieStreams } from './movies';
import { BASE, atBase } from './testing/saved-pages';

/** A mirror on the old theme: it has no A–Z page. */
function wordpressMirror(page: string) {
  return serveSites((url) => (url.pathname === '/series' ? undefined : atBase(page)));
}

describe('fetchMovieList on a mirror with the old theme', () => {
  it.each([
    [1, `${BASE}/anime/?type=Movie&order=update`],
    [2, `${BASE}/anime/?type=Movie&order=update&page=2`],
  ])('page %i is requested at %s once the A–Z page is missing', async (page, address) => {
    const host = wordpressMirror(listHtml);
    expect((await fetchMovieList(page)).items.map((item) => item.id)).toContain('oploverz:kimi-no-na-wa');
    expect(host.requests.map((request) => request.url)).toEqual([`${BASE}/series`, address]);
  });

  it('tells the next page by the next link and never a total', async () => {
    wordpressMirror(listHtml);
    expect((await fetchMovieList(2)).pagination).toEqual({
      currentPage: 2,
      prevPage: 1,
      hasPrevPage: true,
      nextPage: 3,
      hasNextPage: true,
      totalPages: null,
    });
    wordpressMirror(listHtml.replace('class="r"', 'class="l"'));
    expect((await fetchMovieList(1)).pagination).toMatchObject({ prevPage: null, nextPage: null, hasNextPage: false });
  });
});

describe('fetchMovieStreams', () => {
  const EPISODE = `${BASE}/kimi-no-na-wa-movie-subtitle-indonesia/`;

  it('upgrades each Filedon player that has a direct file and keeps the rest as embeds, in order', async () => {
    serveSites((url) => {
      if (url.href === EPISODE) return atBase(playerHtml);
      if (url.pathname === '/embed/KnNw720') return filedonPlayer('https://cdn.filedon.co/knnw-720.mp4');
      if (url.pathname === '/embed/KnNw480') return new Response('', { status: 500 });
      return undefined;
    });
    expect(await fetchMovieStreams(EPISODE)).toEqual([
      {
        embedUrl: 'https://filedon.co/embed/KnNw720',
        quality: '720p',
        source: { kind: 'video', url: 'https://cdn.filedon.co/knnw-720.mp4' },
      },
      {
        embedUrl: 'https://filedon.co/embed/KnNw480',
        quality: '480p',
        source: { kind: 'embed', url: 'https://filedon.co/embed/KnNw480' },
      },
      {
        embedUrl: 'https://mega.nz/embed/kNnW#k',
        quality: '',
        source: { kind: 'embed', url: 'https://mega.nz/embed/kNnW#k' },
      },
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
