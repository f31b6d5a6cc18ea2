import { fixturePage, isPicture, type Origins } from './fixtures';
import { posterPicture } from './pictures';
import { embedPlayerPage } from './players';
import { html, type Answer, type Site } from './site-server';

/** The site as it is served now, or the WordPress theme an older mirror may still run. */
export type OploverzTheme = 'current' | 'wordpress';

const CURRENT_PAGES: Record<string, string> = {
  '/series': 'live/series-index.html',
  '/series/sousou-no-frieren': 'live/series-frieren.html',
  '/series/sousou-no-frieren/episode/5': 'live/episode-frieren-5.html',
  '/series/re-zero-kara-hajimeru-isekai-seikatsu-season-3': 'live/series-rezero-s3.html',
  '/series/re-zero-kara-hajimeru-isekai-seikatsu-season-3/episode/15': 'live/episode-rezero-15.html',
  // Where every movie's "Tonton Sekarang" leads.
  '/series/kimi-no-na-wa/episode/1': 'live/episode-kimi-no-na-wa-1.html',
};

const WORDPRESS_EPISODE_PAGES: Record<string, string> = {
  '/kimi-no-na-wa-movie-subtitle-indonesia/': 'movie-kimi-no-na-wa-player.html',
  '/sousou-no-frieren-episode-5-subtitle-indonesia/': 'episode-frieren-5.html',
};

/** The page of the third-party player host the saved pages name; it is served here and plays the stand-in file. */
function playerPage(id: string, origins: Origins): Answer {
  return html(embedPlayerPage(`${origins.filedonFiles}/video/${id}.mp4`));
}

function currentSite(page: (name: string) => Answer, url: URL, origins: Origins): Answer | undefined {
  const path = url.pathname.replace(/(.)\/$/, '$1');
  const name = Object.hasOwn(CURRENT_PAGES, path) ? CURRENT_PAGES[path] : undefined;
  if (name !== undefined) return page(name);
  // Every movie has the one saved movie page.
  if (/^\/movie\/[^/]+$/.test(path)) return page('live/movie-kimi-no-na-wa.html');
  const player = /^\/e\/([\w-]+)$/.exec(path)?.[1];
  return player === undefined ? undefined : playerPage(player, origins);
}

function wordpressSite(page: (name: string) => Answer, url: URL): Answer | undefined {
  if (url.pathname === '/' && url.searchParams.has('s')) return page('search-frieren.html');
  if (url.pathname === '/anime/' && url.searchParams.get('type') === 'Movie') return page('movie-list-page-2.html');
  if (url.pathname === '/anime/sousou-no-frieren/') return page('series-frieren.html');
  if (/^\/anime\/[^/]+\/$/.test(url.pathname)) return page('movie-kimi-no-na-wa.html');
  const episode = Object.hasOwn(WORDPRESS_EPISODE_PAGES, url.pathname)
    ? WORDPRESS_EPISODE_PAGES[url.pathname]
    : undefined;
  return episode === undefined ? undefined : page(episode);
}

export function oploverzSite(origins: Origins, theme: () => OploverzTheme): Site {
  const page = (name: string) => html(fixturePage('oploverz', name, origins));
  return ({ url }) => {
    if (isPicture(url)) return posterPicture();
    return theme() === 'current' ? currentSite(page, url, origins) : wordpressSite(page, url);
  };
}
