import { PIXEL_PNG, fixturePage, isPicture, type Origins } from './fixtures';
import { html, type Site } from './site-server';

/** The manga site itself: title and chapter pages, and every picture. */
export function komikuSite(origins: Origins): Site {
  const page = (name: string) => html(fixturePage('komiku', name, origins));
  return ({ url }) => {
    if (isPicture(url)) return { type: 'image/png', body: PIXEL_PNG };
    if (/^\/manga\/[a-z0-9-]+\/$/i.test(url.pathname)) return page('manga-one-piece.html');
    if (/^\/[a-z0-9-]+-chapter-[a-z0-9-]+\/$/i.test(url.pathname)) return page('chapter-one-piece-1133.html');
    return undefined;
  };
}

/** The listing host: category lists and search. */
export function komikuApiSite(origins: Origins): Site {
  const page = (name: string) => html(fixturePage('komiku', name, origins));
  return ({ url }) => {
    if (url.pathname === '/' && url.searchParams.get('post_type') === 'manga') return page('search-frieren.html');
    if (url.pathname.startsWith('/manga/') || url.pathname.startsWith('/other/rekomendasi/')) {
      return page('manga-list-page-2.html');
    }
    return undefined;
  };
}
