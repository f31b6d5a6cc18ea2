import { fixturePage, type Origins } from './fixtures';
import { html, type Answer } from './site-server';

export type PictureFormat = 'jpg' | 'png' | 'webp';

export interface PageSpec {
  format: PictureFormat;
  /** On a numbered mirror host whose failure the page's markup answers with the main image host. */
  mirror?: boolean;
}

export interface MangaScenario {
  id: string;
  title: string;
  /** The title's type as the site writes it; a made-up title scrolls as a manhwa unless told. */
  type?: 'Manga' | 'Manhwa' | 'Manhua';
  /** Chapter 1 first; each holds its pages. */
  chapters: PageSpec[][];
}

export const chapterId = (mangaId: string, number: number) => `${mangaId}-chapter-${number}`;

/** Path of one page picture, the same on the mirror and on the main image host. */
export const pagePicturePath = (chapter: string, index: number, format: PictureFormat) =>
  `/upload5/${chapter}/${index + 1}.${format}`;

function detailPage(origins: Origins, scenario: MangaScenario): string {
  const rows = scenario.chapters
    .map((_, index) => scenario.chapters.length - index)
    .map(
      (number) =>
        `<tr><td class="judulseries"><a href="/${chapterId(scenario.id, number)}/"><span>Chapter ${number}</span></a></td><td class="tanggalseries">0${(number % 9) + 1}/12/2025</td></tr>`,
    )
    .join('\n');
  return fixturePage('komiku', 'manga-one-piece.html', origins)
    .replace(/<span itemprop="name">[^<]*<\/span>/, `<span itemprop="name">${scenario.title}</span>`)
    .replace(/(<td>Tipe<\/td><td><b>)[^<]*/, `$1${scenario.type ?? 'Manhwa'}`)
    .replace(/(<table id="Daftar_Chapter">\s*<tbody>\s*<tr><th[\s\S]*?<\/tr>)[\s\S]*?(<\/tbody>)/, `$1\n${rows}\n$2`);
}

function chapterPage(origins: Origins, scenario: MangaScenario, number: number, pages: PageSpec[]): string {
  const id = chapterId(scenario.id, number);
  const mirrorHost = new URL(origins.komikuMirror).host;
  const mainHost = new URL(origins.komiku).host;
  const images = pages
    .map(({ format, mirror }, index) => {
      const path = pagePicturePath(id, index, format);
      const alt = `Komik ${scenario.title} Chapter ${number} gambar ${index + 1}`;
      return mirror
        ? `<img src="${origins.komikuMirror}${path}" alt="${alt}" class="klazy ww" id="${index + 1}" onerror="if(!this.dataset.f){this.dataset.f=1;this.src=this.src.replace('${mirrorHost}','${mainHost}')}">`
        : `<img src="${origins.komiku}${path}" alt="${alt}" class="klazy ww" id="${index + 1}">`;
    })
    .join('\n');
  return `<!DOCTYPE html><html lang="id"><head><meta charset="UTF-8"><title>Komik ${scenario.title} Chapter ${number} - Komiku</title></head>
<body><header id="Judul"><h1>${scenario.title} Chapter ${number}</h1></header>
<div class="toolbar"><a href="${origins.komiku}/">Beranda</a><a href="${origins.komiku}/manga/${scenario.id}/">Daftar Chapter</a></div>
<div id="Baca_Komik" onclick="klik('body')"><h2 class="judulbaca">Baca Online</h2>
<img src="${origins.komikuMirror}/komiku-promosi.webp">
${images}
<img class="ads1img" src="/asset/img/komikuplus2.jpg">
</div></body></html>`;
}

/** The site's paths for a made-up manga and what each answers, in the site's own markup. */
export function mangaAnswers(origins: Origins, scenario: MangaScenario): [string, Answer][] {
  return [
    [`/manga/${scenario.id}/`, html(detailPage(origins, scenario))],
    ...scenario.chapters.map((pages, index): [string, Answer] => [
      `/${chapterId(scenario.id, index + 1)}/`,
      html(chapterPage(origins, scenario, index + 1, pages)),
    ]),
  ];
}

const FORMATS: readonly PictureFormat[] = ['jpg', 'png', 'webp'];

/** A chapter's pages in the three formats by turns; the pages listed in `mirrored` live on a mirror. */
export function chapterPages(count: number, mirrored: readonly number[] = []): PageSpec[] {
  return Array.from({ length: count }, (_, index) => ({
    format: FORMATS[index % FORMATS.length] ?? 'jpg',
    mirror: mirrored.includes(index),
  }));
}
