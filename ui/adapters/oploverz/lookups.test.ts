import { describe, expect, it } from 'vitest';
import { serveSites } from '../testing/site-host';
import episodeHtml from './fixtures/episode-frieren-5.html?raw';
import searchHtml from './fixtures/search-frieren.html?raw';
import seriesHtml from './fixtures/series-frieren.html?raw';
import { findFallbackEpisode } from './lookups';
import { BASE, atBase } from './testing/saved-pages';

function oploverzSite() {
  return serveSites((url) => {
    // A mirror on the old theme: no A–Z page, a search page instead.
    if (url.pathname === '/series') return undefined;
    if (url.searchParams.has('s')) return atBase(searchHtml);
    if (url.pathname === '/anime/sousou-no-frieren/') return atBase(seriesHtml);
    if (url.pathname === '/sousou-no-frieren-episode-5-subtitle-indonesia/') return atBase(episodeHtml);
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
      `${BASE}/series`,
      `${BASE}/?s=SOUSOU%20NO%20FRIEREN!`,
      `${BASE}/anime/sousou-no-frieren/`,
      `${BASE}/sousou-no-frieren-episode-5-subtitle-indonesia/`,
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
