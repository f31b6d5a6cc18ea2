import { describe, expect, it } from 'vitest';
import { html, serveSites } from '../testing/site-host';
import episodeHtml from './fixtures/episode-frieren-5.html?raw';
import searchHtml from './fixtures/search-frieren.html?raw';
import seriesHtml from './fixtures/series-frieren.html?raw';
import otakudesuSearchHtml from '../otakudesu/fixtures/search.html?raw';
import { findFallbackEpisode, findRelatedTitles } from './lookups';

function oploverzSite() {
  return serveSites((url) => {
    if (url.hostname === 'kitsu.io') return new Response('{"data":[]}');
    if (url.hostname === 'otakudesu.blog') return html(otakudesuSearchHtml);
    // A mirror on the old theme: no A–Z page, a search page instead.
    if (url.pathname === '/series') return undefined;
    if (url.searchParams.has('s')) return html(searchHtml);
    if (url.pathname === '/anime/sousou-no-frieren/') return html(seriesHtml);
    if (url.pathname === '/sousou-no-frieren-episode-5-subtitle-indonesia/') return html(episodeHtml);
    return undefined;
  });
}

describe('findFallbackEpisode', () => {
  it('finds the episode under a title differing only in case and punctuation', async () => {
    const host = oploverzSite();
    expect(await findFallbackEpisode('SOUSOU NO FRIEREN!', 5)).toEqual({
      title: 'Sousou no Frieren Episode 5',
      streams: [
        { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrieren5', quality: '720p' },
        { url: 'https://filedon.co/embed/Frn5', quality: '480p' },
      ],
    });
    expect(host.requests.map((request) => request.url)).toEqual([
      'https://oploverz.am/series',
      'https://oploverz.am/?s=SOUSOU%20NO%20FRIEREN!',
      'https://oploverz.am/anime/sousou-no-frieren/',
      'https://oploverz.am/sousou-no-frieren-episode-5-subtitle-indonesia/',
    ]);
  });

  it.each([
    ['a title whose results carry a season suffix only', 'Sousou no Frieren S2', 5],
    ['an episode the series page does not list', 'Sousou no Frieren', 6],
  ])('is null for %s', async (_case, title, episode) => {
    oploverzSite();
    expect(await findFallbackEpisode(title, episode)).toBeNull();
  });
});

describe('findRelatedTitles', () => {
  it('lists other anime of the series, then movies not already listed as anime', async () => {
    oploverzSite();
    const related = await findRelatedTitles('Sousou no Frieren Season 2', 'sousou-frieren-s2-sub-indo');
    expect(related.map((item) => item.id)).toEqual([
      'sousou-frieren-sub-indo',
      'frieren-mini-sub-indo',
      'oploverz:sousou-no-frieren-movie',
      'oploverz:frieren-special',
    ]);
  });

  it('shows a movie whose title equals a related anime only as the anime', async () => {
    const movieCard = (slug: string, title: string) =>
      `<div class="listupd"><article class="bs"><a class="tip" href="/anime/${slug}/" title="${title}"><div class="typez">Movie</div></a></article></div>`;
    serveSites((url) => {
      if (url.hostname === 'kitsu.io') return new Response('{"data":[]}');
      if (url.hostname === 'otakudesu.blog') return html(otakudesuSearchHtml);
      if (url.pathname === '/series') return undefined;
      return html(
        movieCard('frieren-tv-as-movie', 'Sousou no Frieren!') + movieCard('frieren-film', 'Sousou no Frieren Film'),
      );
    });
    const related = await findRelatedTitles('Sousou no Frieren Season 2', 'sousou-frieren-s2-sub-indo');
    expect(related.map((item) => item.id)).toEqual([
      'sousou-frieren-sub-indo',
      'frieren-mini-sub-indo',
      'oploverz:frieren-film',
    ]);
  });

  it('gives only anime results when the second source fails', async () => {
    serveSites((url) => {
      if (url.hostname === 'kitsu.io') return new Response('{"data":[]}');
      if (url.hostname === 'otakudesu.blog') return html(otakudesuSearchHtml);
      return new Response('', { status: 503 });
    });
    const related = await findRelatedTitles('Sousou no Frieren', 'x');
    expect(related.every((item) => !item.id.startsWith('oploverz:'))).toBe(true);
    expect(related.length).toBeGreaterThan(0);
  });

  it('asks nothing for a base title under three characters', async () => {
    const host = oploverzSite();
    expect(await findRelatedTitles('K: Seven Stories', 'k-seven')).toEqual([]);
    expect(host.requests).toEqual([]);
  });
});
