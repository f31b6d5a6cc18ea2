import { describe, expect, it } from 'vitest';
import { html, serveSites } from '../testing/site-host';
import indexHtml from '../oploverz/fixtures/live/series-index.html?raw';
import searchHtml from '../oploverz/fixtures/search-frieren.html?raw';
import { atBase } from '../oploverz/testing/saved-pages';
import otakudesuSearchHtml from '../otakudesu/fixtures/search.html?raw';
import { findRelatedTitles } from './related';

function bothSites() {
  return serveSites((url) => {
    if (url.hostname === 'kitsu.io') return new Response('{"data":[]}');
    if (url.hostname === 'otakudesu.blog') return html(otakudesuSearchHtml);
    if (url.searchParams.has('s')) return atBase(searchHtml);
    return undefined;
  });
}

describe('findRelatedTitles with the second source as it is served now', () => {
  it('takes the movies of its A–Z list that belong to the series', async () => {
    serveSites((url) => {
      if (url.hostname === 'kitsu.io') return new Response('{"data":[]}');
      if (url.hostname === 'otakudesu.blog') return html(otakudesuSearchHtml);
      return url.pathname === '/series' ? html(indexHtml) : undefined;
    });
    const related = await findRelatedTitles('Sousou no Frieren Season 2', 'sousou-frieren-s2-sub-indo');
    expect(related.map((item) => item.id)).toEqual([
      'sousou-frieren-sub-indo',
      'frieren-mini-sub-indo',
      'oploverz:sousou-no-frieren-movie',
    ]);
  });
});

describe('findRelatedTitles', () => {
  it('lists other anime of the series, then movies not already listed as anime', async () => {
    bothSites();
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
    const host = bothSites();
    expect(await findRelatedTitles('K: Seven Stories', 'k-seven')).toEqual([]);
    expect(host.requests).toEqual([]);
  });
});
