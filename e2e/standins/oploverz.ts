import { fixturePage, isPicture, type Origins } from './fixtures';
import { posterPicture } from './pictures';
import { html, type Site } from './site-server';

const EPISODE_PAGES: Record<string, string> = {
  '/kimi-no-na-wa-movie-subtitle-indonesia/': 'movie-kimi-no-na-wa-player.html',
  '/sousou-no-frieren-episode-5-subtitle-indonesia/': 'episode-frieren-5.html',
};

export function oploverzSite(origins: Origins): Site {
  const page = (name: string) => html(fixturePage('oploverz', name, origins));
  return ({ url }) => {
    if (isPicture(url)) return posterPicture();
    if (url.pathname === '/' && url.searchParams.has('s')) return page('search-frieren.html');
    if (url.pathname === '/anime/' && url.searchParams.get('type') === 'Movie') return page('movie-list-page-2.html');
    if (url.pathname === '/anime/sousou-no-frieren/') return page('series-frieren.html');
    if (/^\/anime\/[^/]+\/$/.test(url.pathname)) return page('movie-kimi-no-na-wa.html');
    const episode = EPISODE_PAGES[url.pathname];
    return episode ? page(episode) : undefined;
  };
}
