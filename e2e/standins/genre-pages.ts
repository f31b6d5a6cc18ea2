import { html, type Answer } from './site-server';
import type { Origins } from './fixtures';

export const GENRE_PAGES = 3;
const PER_PAGE = 4;

/** Page `page` of a genre's list: three pages of four anime, told apart by page and place. */
export function genrePage(origins: Origins, genreId: string, page: number): Answer | undefined {
  if (page < 1 || page > GENRE_PAGES) return undefined;
  const base = `${origins.otakudesu}/genres/${encodeURIComponent(genreId)}/`;
  const pageUrl = (n: number) => (n === 1 ? base : `${base}page/${n}/`);
  const cards = Array.from({ length: PER_PAGE }, (_, index) => {
    const place = (page - 1) * PER_PAGE + index + 1;
    const slug = `${encodeURIComponent(genreId)}-pilihan-${place}-sub-indo`;
    return `<div class="col-md-4 col-anime-con"><div class="col-anime">
      <div class="col-anime-title"><a href="${origins.otakudesu}/anime/${slug}/">Pilihan ${genreId} ${place}</a></div>
      <div class="col-anime-eps">${place + 10} Eps</div>
      <div class="col-anime-cover"><img src="${origins.otakudesu}/wp-content/uploads/${slug}.jpg" alt="" /></div>
    </div></div>`;
  }).join('\n');
  const numbers = Array.from({ length: GENRE_PAGES }, (_, index) => index + 1)
    .map((n) =>
      n === page
        ? `<span aria-current="page" class="page-numbers current">${n}</span>`
        : `<a class="page-numbers" href="${pageUrl(n)}">${n}</a>`,
    )
    .join('');
  const prev = page > 1 ? `<a class="prev page-numbers" href="${pageUrl(page - 1)}">Sebelumnya</a>` : '';
  const next = page < GENRE_PAGES ? `<a class="next page-numbers" href="${pageUrl(page + 1)}">Berikutnya</a>` : '';
  return html(
    `<!DOCTYPE html><html><body><div class="venser"><div class="page">${cards}</div>
    <div class="pagination"><div class="pagenavix">${prev}${numbers}${next}</div></div></div></body></html>`,
  );
}
