import { describe, expect, it } from 'vitest';
import { filedonPlayer, serveSites } from '../testing/site-host';
import episodeHtml from './fixtures/live/episode-frieren-5.html?raw';
import movieEpisodeHtml from './fixtures/live/episode-kimi-no-na-wa-1.html?raw';
import movieHtml from './fixtures/live/movie-kimi-no-na-wa.html?raw';
import seriesHtml from './fixtures/live/series-frieren.html?raw';
import indexHtml from './fixtures/live/series-index.html?raw';
import oldMovieHtml from './fixtures/movie-kimi-no-na-wa.html?raw';
import { findFallbackEpisode } from './lookups';
import { MOVIES_PER_PAGE, NO_MOVIE_PLAYER_TEXT, fetchMovieDetail, fetchMovieList, fetchMovieStreams } from './movies';
import { BASE, atBase } from './testing/saved-pages';

function currentSite(pages: Record<string, string> = {}) {
  const paths: Record<string, string> = {
    '/series': indexHtml,
    '/series/sousou-no-frieren': seriesHtml,
    '/series/sousou-no-frieren/episode/5': episodeHtml,
    '/movie/kimi-no-na-wa': movieHtml,
    '/series/kimi-no-na-wa/episode/1': movieEpisodeHtml,
    ...pages,
  };
  return serveSites((url) => {
    if (url.pathname === '/embed/KnNw720') return filedonPlayer('https://cdn.filedon.co/knnw-720.mp4');
    const page = Object.hasOwn(paths, url.pathname) ? paths[url.pathname] : undefined;
    return page === undefined ? undefined : atBase(page);
  });
}

describe('findFallbackEpisode on the current site', () => {
  it('finds the series in the A–Z list, then its episode, and gives its players with qualities', async () => {
    const host = currentSite();
    expect(await findFallbackEpisode('Sousou no Frieren!', 5)).toEqual({
      title: 'Sousou no Frieren Episode 5',
      streams: [
        { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-360', quality: '360p' },
        { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-480', quality: '480p' },
        { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-720', quality: '720p' },
        { url: 'https://play.oplocdn.example/e/frn5-1080?sub=id&autoplay=1', quality: '1080p' },
      ],
    });
    expect(host.requests.map((request) => request.url)).toEqual([
      `${BASE}/series`,
      `${BASE}/series/sousou-no-frieren`,
      `${BASE}/series/sousou-no-frieren/episode/5`,
    ]);
  });

  it.each([
    ['a title the list lacks', 'Sousou no Frieren Movie 2', 5, {}],
    ['an episode the series page lacks', 'Sousou no Frieren', 6, {}],
    [
      'an episode page naming no player in its data or its markup',
      'Sousou no Frieren',
      5,
      {
        '/series/sousou-no-frieren/episode/5': episodeHtml
          .replace(/data: \[.*\],\n/, 'data: [{type:"data",data:{streamUrl:alert(1)}}],\n')
          .replace(/<iframe[^>]*><\/iframe>/, ''),
      },
    ],
  ])('is null for %s', async (_case, title, episode, pages) => {
    currentSite(pages);
    expect(await findFallbackEpisode(title, episode)).toBeNull();
  });
});

describe('movies on the current site', () => {
  it('lists only the movies of the A–Z list', async () => {
    const host = currentSite();
    const { items, pagination } = await fetchMovieList(1);
    expect(items.map((item) => [item.id, item.title])).toEqual([
      ['oploverz:kimi-no-na-wa', 'Kimi no Na wa.'],
      ['oploverz:sousou-no-frieren-movie', 'Sousou no Frieren Movie'],
      ['oploverz:tenki-no-ko', 'Tenki no Ko'],
    ]);
    expect(pagination).toMatchObject({ currentPage: 1, nextPage: null, totalPages: 1 });
    expect(host.requests.map((request) => request.url)).toEqual([`${BASE}/series`]);
  });

  it('pages through a long list', async () => {
    const links = Array.from(
      { length: MOVIES_PER_PAGE + 2 },
      (_, index) => `<a href="/movie/m${index}">M ${index}</a>`,
    );
    currentSite({ '/series': `<main>${links.join('')}</main>` });
    const second = await fetchMovieList(2);
    expect(second.items.map((item) => item.id)).toEqual([
      `oploverz:m${MOVIES_PER_PAGE}`,
      `oploverz:m${MOVIES_PER_PAGE + 1}`,
    ]);
    expect(second.pagination).toEqual({
      currentPage: 2,
      prevPage: 1,
      hasPrevPage: true,
      nextPage: null,
      hasNextPage: false,
      totalPages: 2,
    });
    expect((await fetchMovieList(1)).pagination).toMatchObject({ nextPage: 2, totalPages: 2 });
  });

  it('reads a movie at /movie/<slug>, and its players on the page its "Tonton Sekarang" names', async () => {
    const host = currentSite();
    const detail = await fetchMovieDetail('kimi-no-na-wa');
    expect(detail).toMatchObject({ title: 'Kimi no Na wa.', episodeUrl: `${BASE}/series/kimi-no-na-wa/episode/1` });
    expect(host.requests.map((request) => request.url)).toEqual([`${BASE}/movie/kimi-no-na-wa`]);
    expect(await fetchMovieStreams(`${BASE}/series/kimi-no-na-wa/episode/1`)).toEqual([
      {
        embedUrl: 'https://play.oplocdn.example/e/KnNw480',
        quality: '480p',
        source: { kind: 'embed', url: 'https://play.oplocdn.example/e/KnNw480' },
      },
      {
        embedUrl: 'https://filedon.co/embed/KnNw720',
        quality: '720p',
        source: { kind: 'video', url: 'https://cdn.filedon.co/knnw-720.mp4' },
      },
      {
        embedUrl: 'https://www.blogger.com/video.g?token=AD6vKnNw1080',
        quality: '1080p',
        source: { kind: 'embed', url: 'https://www.blogger.com/video.g?token=AD6vKnNw1080' },
      },
    ]);
  });

  it('falls back to the old theme’s address when the mirror has no /movie/ page', async () => {
    const host = serveSites((url) => (url.pathname === '/anime/kimi-no-na-wa/' ? atBase(oldMovieHtml) : undefined));
    const detail = await fetchMovieDetail('kimi-no-na-wa');
    expect(host.requests.map((request) => request.url)).toEqual([
      `${BASE}/movie/kimi-no-na-wa`,
      `${BASE}/anime/kimi-no-na-wa/`,
    ]);
    expect(detail.info).toContainEqual({ label: 'Season', value: 'Summer 2016' });
    expect(detail.episodeUrl).toBe(`${BASE}/kimi-no-na-wa-movie-subtitle-indonesia/`);
  });

  it('fails with the movie sentence when the page names no player anywhere', async () => {
    const bare = movieHtml.replace(/data: \[.*\],\n/, 'data: nope,\n').replace(/<iframe[^>]*><\/iframe>/, '');
    currentSite({ '/movie/bare': bare });
    await expect(fetchMovieStreams(`${BASE}/movie/bare`)).rejects.toMatchObject({ message: NO_MOVIE_PLAYER_TEXT });
  });
});
