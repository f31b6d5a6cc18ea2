import { PIXEL_PNG, fixturePage, isPicture, type Origins } from './fixtures';
import { pictures } from './pictures';
import { html, type Answer, type Site } from './site-server';

// Chapter pages live under the site's numbered upload folders ("/upload5/", "/uploads2/"); these
// alone get real, full-size pictures. The list covers' "/uploads/" is not one of them.
const PAGE_IMAGE = /^\/(?:upload\d*|uploads\d+)\/.+\.(jpg|png|webp)$/;
const LIST_COVER = /^\/uploads\/manga\/.+\.(jpe?g|png|webp)$/;

async function picture(url: URL): Promise<Answer> {
  const made = await pictures();
  const page = PAGE_IMAGE.exec(url.pathname)?.[1] as 'jpg' | 'png' | 'webp' | undefined;
  if (page) return { type: page === 'jpg' ? 'image/jpeg' : `image/${page}`, body: made[page] };
  // The site's list covers are wide, whatever the card shows them in.
  if (LIST_COVER.test(url.pathname)) return { type: 'image/jpeg', body: made.wide };
  return { type: 'image/png', body: PIXEL_PNG };
}

/** The manga site itself: title and chapter pages, and every picture. */
export function komikuSite(origins: Origins): Site {
  const page = (name: string) => html(fixturePage('komiku', name, origins));
  return ({ url }) => {
    if (isPicture(url)) return picture(url);
    if (/^\/manga\/[a-z0-9-]+\/$/i.test(url.pathname)) return page('manga-one-piece.html');
    if (/^\/[a-z0-9-]+-chapter-[a-z0-9-]+\/$/i.test(url.pathname)) return page('chapter-one-piece-1133.html');
    return undefined;
  };
}

/** One of the numbered mirror hosts the chapter pictures are spread over. */
export function komikuMirrorSite(): Site {
  return ({ url }) => (PAGE_IMAGE.test(url.pathname) ? picture(url) : undefined);
}

const LIST_PAGES = 3;
const CARDS_PER_PAGE = 12;
const KINDS: Record<string, string> = { manga: 'Manga', manhwa: 'Manhwa', manhua: 'Manhua' };

/** A list page of the listing host in its own markup: wide covers, and a next-page trigger until the last. */
function listPage(origins: Origins, kind: string, page: number): string {
  const label = KINDS[kind] ?? 'Manga';
  const cards = Array.from({ length: CARDS_PER_PAGE }, (_, index) => {
    const id = `${kind}-${page}-${index + 1}`;
    return `<div class="bge">
  <div class="bgei"><a href="${origins.komiku}/manga/${id}/"><div class="tpe1_inf"><b>${label}</b> Aksi</div>
    <img src="${origins.komiku}/uploads/manga/${id}/thumb.jpg?resize=450,235&amp;quality=60" alt="Baca ${label}" loading="lazy" width="225" height="117"></a></div>
  <div class="kan"><a href="${origins.komiku}/manga/${id}/"><h3>${label} ${page}-${index + 1}</h3></a>
    <span class="judul2">1jt pembaca | ${index + 1} jam lalu | Berwarna</span>
    <div class="new1"><a href="/${id}-chapter-1/"><span>Awal:</span><span>Chapter 1</span></a></div>
    <div class="new1"><a href="/${id}-chapter-${page + 10}/"><span>Terbaru:</span><span>Chapter ${page + 10}</span></a></div>
  </div>
</div>`;
  }).join('\n');
  const next =
    page < LIST_PAGES
      ? `<span hx-get="${origins.komikuApi}/manga/page/${page + 1}/?tipe=${kind}" hx-trigger="revealed" hx-swap="afterend"></span>`
      : '';
  return `<!DOCTYPE html><html lang="id"><head><meta charset="UTF-8"><title>Daftar Komik - Komiku</title></head>
<body><main id="Content"><section id="daftar">${cards}${next}</section></main></body></html>`;
}

const onlyKeys = (url: URL, ...keys: string[]) => [...url.searchParams.keys()].every((key) => keys.includes(key));

/** The listing host, answering only the forms the site's own links and search form use. */
export function komikuApiSite(origins: Origins): Site {
  return ({ url }) => {
    if (url.pathname === '/' && url.searchParams.has('s') && onlyKeys(url, 's')) {
      return html(fixturePage('komiku', 'search-frieren.html', origins));
    }
    const list = /^\/(manga|other\/rekomendasi)\/(?:page\/(\d+)\/)?$/.exec(url.pathname);
    if (!list || !onlyKeys(url, 'tipe')) return undefined;
    const page = Number(list[2] ?? 1);
    if (page < 1 || page > LIST_PAGES) return undefined;
    const kind = list[1] === 'manga' ? (url.searchParams.get('tipe') ?? 'manga') : 'populer';
    return html(listPage(origins, kind, page));
  };
}
