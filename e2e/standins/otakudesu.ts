import { schedulePage, type AnimeWeek } from './anime-week';
import { fixturePage, isPicture, type Origins } from './fixtures';
import { genrePage } from './genre-pages';
import { posterPicture } from './pictures';
import { embedPlayerPage, hostileEmbedPage } from './players';
import { html, json, type Answer, type Site, type SiteRequest } from './site-server';

// The actions named in the saved episode page's scripts, and the one-time value the endpoint hands out.
export const SERVER_ACTION = '2a3505c93b0035d3f455df82bf976b84';
export const NONCE_ACTION = 'aa1208d27f29ca340c92c66d1926f13f';
export const NONCE = 'c3f1e2d4a5';

/** The first path segment after `prefix`, decoded once the way the site's server does. */
function slugAfter(prefix: string, url: URL): string | undefined {
  if (!url.pathname.startsWith(prefix)) return undefined;
  const [segment] = url.pathname.slice(prefix.length).split('/');
  return segment ? decodeURIComponent(segment) : undefined;
}

/** A slug still holding a percent-escape was encoded twice on its way here: no such page. */
const ESCAPED = /%[0-9a-f]{2}/i;

function playerFragment(src: string): string {
  return Buffer.from(
    `<div class="responsive-embed-stream"><iframe src="${src}" allowfullscreen></iframe></div>`,
  ).toString('base64');
}

/** The mega mirror at 360p frames a page that tries to break out of its frame. */
export const HOSTILE_MIRROR = '360p-2';
/** What the hostile page asks the app's bridge to fetch: a request here means it got through. */
export const BRIDGE_BAIT_PATH = '/reached-the-bridge';

/** The mirrors of the saved episode page that play from Filedon; the rest play from a page here. */
export const FILEDON_MIRRORS: readonly string[] = ['720p-3', '480p-1'];

function playerFor(form: URLSearchParams, origins: Origins, onFiledon: ReadonlySet<string>): string {
  const mirror = `${form.get('q') ?? ''}-${form.get('i') ?? ''}`;
  return onFiledon.has(mirror) ? `${origins.filedon}/embed/${mirror}` : `${origins.otakudesu}/player/${mirror}/`;
}

function adminAjax(request: SiteRequest, origins: Origins, onFiledon: ReadonlySet<string>): Answer {
  const form = new URLSearchParams(request.body);
  const action = form.get('action');
  if (action === NONCE_ACTION) return json({ data: NONCE });
  if (action === SERVER_ACTION && form.get('nonce') === NONCE && request.headers.referer) {
    return json({ data: playerFragment(playerFor(form, origins, onFiledon)) });
  }
  // The real endpoint answers a stale nonce or an unknown action like this.
  return json({ success: false, data: null });
}

function listPage(origins: Origins, url: URL): Answer {
  return html(
    fixturePage('otakudesu', 'ongoing-anime-page-3.html', origins).replace(
      'page-numbers current">3',
      `page-numbers current">${/page\/(\d+)/.exec(url.pathname)?.[1] ?? '1'}`,
    ),
  );
}

function genreListPage(origins: Origins, genreId: string, url: URL): Answer | undefined {
  const page = /\/page\/(\d+)\/$/.exec(url.pathname)?.[1];
  return genrePage(origins, genreId, page === undefined ? 1 : Number(page));
}

/** `onFiledon`: the mirrors playing from Filedon now. */
export function otakudesuSite(origins: Origins, week: AnimeWeek, onFiledon: ReadonlySet<string>): Site {
  const page = (name: string) => html(fixturePage('otakudesu', name, origins));
  return (request) => {
    const { url } = request;
    if (request.method === 'POST')
      return url.pathname === '/wp-admin/admin-ajax.php' ? adminAjax(request, origins, onFiledon) : undefined;
    if (isPicture(url)) return posterPicture();
    if (url.pathname === '/') {
      const text = url.searchParams.get('s');
      if (text === null) return page('home.html');
      const results = page('search.html');
      return /frieren|sousou/i.test(text)
        ? results
        : {
            ...results,
            body: String(results.body).replace(/<ul class="chivsrc">[\s\S]*<\/ul>/, '<ul class="chivsrc"></ul>'),
          };
    }
    if (/^\/(ongoing|complete)-anime\//.test(url.pathname)) return listPage(origins, url);
    if (url.pathname === '/genre-list/') return page('genre-list.html');
    const genre = slugAfter('/genres/', url);
    if (genre) return genreListPage(origins, genre, url);
    if (url.pathname === '/jadwal-rilis/') return schedulePage(origins);
    const anime = slugAfter('/anime/', url);
    if (anime && !ESCAPED.test(anime)) return week.detail(anime) ?? page('anime-rezero.html');
    const episode = slugAfter('/episode/', url);
    if (episode && !ESCAPED.test(episode)) {
      const saved = fixturePage('otakudesu', 'episode-rezero-15.html', origins);
      return week.episodePage(episode, saved) ?? html(saved);
    }
    const player = slugAfter('/player/', url);
    if (player === HOSTILE_MIRROR) return html(hostileEmbedPage(origins.otakudesu + BRIDGE_BAIT_PATH));
    if (player) return html(embedPlayerPage(`${origins.filedonFiles}/video/${player}.mp4`));
    return undefined;
  };
}
