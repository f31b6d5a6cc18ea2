// The demo's catalogue: a handful of distinct titles per site, each with its own poster or cover,
// episodes and chapters, laid over the stand-ins' saved pages for the paths the demo's lists name.
// The tests' own fixtures keep their answers: only the demo and its walk test lay this over them.
import { AnimeWeek, WEEK } from './anime-week';
import { fixturePage, type Origins } from './fixtures';
import { chapterPages, mangaAnswers, type MangaScenario } from './komiku-manga';
import { blendPictures, type Blend } from './pictures';
import { html, type Answer } from './site-server';

interface DemoAnime {
  slug: string;
  title: string;
  /** The release day, as the site writes it. */
  day: string;
  episodes: number;
  score: string;
  poster: Blend;
}

interface DemoManga extends MangaScenario {
  kind: 'Manga' | 'Manhwa' | 'Manhua';
  genre: string;
  author: string;
  cover: Blend;
}

// Hand-picked pairs, so no two posters look alike.
const BLENDS: readonly Blend[] = [
  { from: '1e3a8a', to: 'f59e0b' },
  { from: '065f46', to: 'a7f3d0' },
  { from: '7c2d12', to: 'fde68a' },
  { from: '581c87', to: 'f0abfc' },
  { from: '0f172a', to: '38bdf8' },
  { from: '9f1239', to: 'fecdd3' },
  { from: '365314', to: 'facc15' },
  { from: '1f2937', to: 'f97316' },
  { from: '134e4a', to: 'fef9c3' },
  { from: '312e81', to: '86efac' },
  { from: '78350f', to: '67e8f9' },
  { from: '4c0519', to: 'c4b5fd' },
  { from: '164e63', to: 'fca5a5' },
];

const blendAt = (index: number): Blend => BLENDS[index % BLENDS.length] ?? { from: '000000', to: 'ffffff' };

/** The release week's anime: the stand-in already serves each its own detail and episode pages. */
export const DEMO_ANIME: readonly DemoAnime[] = WEEK.flatMap((day) =>
  day.anime.map((entry) => ({ ...entry, day: day.name })),
).map((entry, index) => ({ ...entry, poster: blendAt(index) }));

/** The anime the home page lists as finished; the rest are airing. */
const COMPLETE = new Set(['naga-penjaga-pulau-sub-indo', 'bengkel-waktu-sub-indo', 'petualangan-laut-timur-sub-indo']);

const manga = (
  id: string,
  title: string,
  kind: DemoManga['kind'],
  genre: string,
  author: string,
  chapters: number,
): Omit<DemoManga, 'cover'> => ({
  id,
  title,
  kind,
  genre,
  author,
  // A few pages per chapter, in the three picture formats by turns, one of them on a mirror host.
  chapters: Array.from({ length: chapters }, (_, chapter) => chapterPages(4 + (chapter % 3), [1])),
});

export const DEMO_MANGA: readonly DemoManga[] = [
  manga('pendekar-pena-emas', 'Pendekar Pena Emas', 'Manga', 'Aksi', 'Raka Wibisana', 5),
  manga('dapur-rahasia-nenek', 'Dapur Rahasia Nenek', 'Manga', 'Slice of Life', 'Sari Anindya', 3),
  manga('menara-seribu-lantai', 'Menara Seribu Lantai', 'Manhwa', 'Fantasi', 'Han Seo-jin', 6),
  manga('kembali-ke-sekolah', 'Kembali ke Sekolah', 'Manhwa', 'Drama', 'Park Min-ah', 4),
  manga('tabib-istana-giok', 'Tabib Istana Giok', 'Manhua', 'Sejarah', 'Lin Yue', 4),
  manga('kultivator-gunung-kabut', 'Kultivator Gunung Kabut', 'Manhua', 'Aksi', 'Zhao Feng', 5),
].map((title, index) => ({ ...title, cover: blendAt(index) }));

export const posterPath = (slug: string) => `/wp-content/uploads/demo/${slug}.jpg`;
export const coverPath = (id: string) => `/uploads/demo/${id}.jpg`;

function animeCard(origins: Origins, anime: DemoAnime, complete: boolean): string {
  const count = complete ? `${anime.episodes} Episode` : `Episode ${anime.episodes}`;
  const tag = complete ? `<i class="fas fa-star"></i>${anime.score}` : `<i class="fas fa-calendar"></i> ${anime.day}`;
  return `<li><div class="detpost">
  <div class="epz"><i class="fa fa-play"></i> ${count}</div>
  <div class="epztipe">${tag}</div>
  <div class="newnime">${complete ? '02 Des' : '13 Des'}</div>
  <div class="thumb"><a href="${origins.otakudesu}/anime/${anime.slug}/"><div class="thumbz"><img width="150" height="220" src="${origins.otakudesu}${posterPath(anime.slug)}" alt="" /><h2 class="jdlflm">${anime.title}</h2></div></a></div>
</div></li>`;
}

const LIST = /(<div class="venz">\s*<ul>)[\s\S]*?(<\/ul>)/;

function animeCards(origins: Origins, complete: boolean): string {
  return DEMO_ANIME.filter((anime) => COMPLETE.has(anime.slug) === complete)
    .map((anime) => animeCard(origins, anime, complete))
    .join('\n');
}

const COMPLETE_HEAD = '<h1>Complete Anime</h1>';

function homePage(origins: Origins): Answer {
  const [airing = '', finished = ''] = fixturePage('otakudesu', 'home.html', origins).split(COMPLETE_HEAD);
  return html(
    airing.replace(LIST, `$1${animeCards(origins, false)}$2`) +
      COMPLETE_HEAD +
      finished.replace(LIST, `$1${animeCards(origins, true)}$2`),
  );
}

/** A status list of one page: the demo's anime of that status. */
function statusPage(origins: Origins, complete: boolean): Answer {
  return html(
    fixturePage('otakudesu', 'ongoing-anime-page-3.html', origins)
      .replace(LIST, `$1${animeCards(origins, complete)}$2`)
      .replace(
        /(<div class="pagenavix">)[\s\S]*?(<\/div>)/,
        '$1<span aria-current="page" class="page-numbers current">1</span>$2',
      ),
  );
}

// A few lines of story that fit any title, so no detail page tells the saved page's story.
const STORIES: readonly ((title: string) => string)[] = [
  (title) => `Kisah ${title} dimulai dari satu pertemuan tak terduga yang mengubah hari-hari tokohnya.`,
  (title) => `${title} mengikuti sekelompok sahabat yang belajar bahwa keberanian datang setelah rasa takut.`,
  (title) => `Dalam ${title}, setiap bagian membawa satu masalah baru dan satu teman baru untuk menyelesaikannya.`,
];

const storyOf = (title: string, index: number) => (STORIES[index % STORIES.length] ?? String)(title);

/** The title's detail page with its own poster, facts and story in place of the saved page's. */
function animeDetail(origins: Origins, week: AnimeWeek, anime: DemoAnime, index: number): Answer | undefined {
  const detail = week.detail(anime.slug);
  if (!detail) return undefined;
  const body = String(detail.body)
    .replace(/data-src="[^"]*ReZero-S3\.jpg"/, `data-src="${origins.otakudesu}${posterPath(anime.slug)}"`)
    .replace(/(<b>Japanese<\/b>: )[^<]*/, '$1')
    .replace(/(<b>Total Episode<\/b>: )[^<]*/, `$1${anime.episodes}`)
    .replace(/(<b>Status<\/b>: )[^<]*/, `$1${COMPLETE.has(anime.slug) ? 'Completed' : 'Ongoing'}`)
    .replace(/(<div class="sinopc">)[\s\S]*?(<\/div>)/, `$1<p>${storyOf(anime.title, index)}</p>$2`);
  return { ...detail, body };
}

function mangaCard(origins: Origins, title: DemoManga, index: number): string {
  const newest = title.chapters.length;
  return `<div class="bge">
  <div class="bgei"><a href="${origins.komiku}/manga/${title.id}/"><div class="tpe1_inf"><b>${title.kind}</b> ${title.genre}</div>
    <img src="${origins.komiku}${coverPath(title.id)}" alt="Baca ${title.kind} ${title.title}" loading="lazy" width="225" height="117"></a></div>
  <div class="kan"><a href="${origins.komiku}/manga/${title.id}/"><h3>${title.title}</h3></a>
    <span class="judul2">${index + 2}rb pembaca | ${index + 1} jam lalu | Berwarna</span>
    <div class="new1"><a href="/${title.id}-chapter-1/"><span>Awal:</span><span>Chapter 1</span></a></div>
    <div class="new1"><a href="/${title.id}-chapter-${newest}/"><span>Terbaru:</span><span>Chapter ${newest}</span></a></div>
  </div>
</div>`;
}

/** One list page of the listing host, without a next page. */
function mangaListPage(origins: Origins, titles: readonly DemoManga[]): Answer {
  const cards = titles.map((title, index) => mangaCard(origins, title, index)).join('\n');
  return html(`<!DOCTYPE html><html lang="id"><head><meta charset="UTF-8"><title>Daftar Komik - Komiku</title></head>
<body><main id="Content"><section id="daftar">${cards}</section></main></body></html>`);
}

/** The title's page with its own cover, facts and story in place of the saved page's (One Piece's). */
function mangaDetail(
  origins: Origins,
  title: DemoManga,
  index: number,
  [path, answer]: [string, Answer],
): [string, Answer] {
  if (!path.startsWith('/manga/')) return [path, answer];
  const story = storyOf(title.title, index);
  const body = String(answer.body)
    .replace(
      /(<img src=")[^"]*\/uploads\/manga\/one-piece\/cover\.jpg(" itemprop="image" alt=")[^"]*/,
      `$1${origins.komiku}${coverPath(title.id)}$2${title.title}`,
    )
    .replace(/<p class="j2">[^<]*<\/p>/, '')
    .replace(/(<p class="new">)[^<]*/, `$1${story}`)
    .replace(/(<td>Judul Alternatif<\/td><td>)[^<]*/, '$1-')
    .replace(/(<td>Tipe<\/td><td><b>)[^<]*/, `$1${title.kind}`)
    .replace(/(<td>Konsep Cerita<\/td><td>)[^<]*/, `$1${title.genre}`)
    .replace(/(<td>Pengarang<\/td><td>)[^<]*/, `$1${title.author}`)
    .replace(/(<td>Cara Baca<\/td><td>)[^<]*/, `$1${title.kind === 'Manga' ? 'Kanan ke kiri' : 'Atas ke bawah'}`)
    .replace(
      /(<ul class="genre">)[\s\S]*?(<\/ul>)/,
      `$1<li class="genre"><span itemprop="genre">${title.genre}</span></li>$2`,
    )
    .replace(/(<h2>Sinopsis Lengkap Komik )[^<]*/, `$1${title.title}`)
    .replace(/(<p class="desc">)[\s\S]*?(<\/p>)/, `$1${story}$2`);
  return [path, { ...answer, body }];
}

/** What the demo serves, site by site, keyed by exact path and query. */
export interface DemoAnswers {
  otakudesu: [string, Answer][];
  komiku: [string, Answer][];
  komikuApi: [string, Answer][];
}

export async function demoAnswers(origins: Origins): Promise<DemoAnswers> {
  const week = new AnimeWeek(origins);
  const [posters, covers] = await Promise.all([
    blendPictures(
      DEMO_ANIME.map((anime) => anime.poster),
      225,
      320,
    ),
    blendPictures(
      DEMO_MANGA.map((title) => title.cover),
      450,
      235,
    ),
  ]);
  const jpeg = (body: Buffer | undefined): Answer => ({ type: 'image/jpeg', body: body ?? Buffer.alloc(0) });
  const ofKind = (kind: DemoManga['kind']) =>
    mangaListPage(
      origins,
      DEMO_MANGA.filter((title) => title.kind === kind),
    );
  return {
    otakudesu: [
      ['/', homePage(origins)],
      ['/ongoing-anime/', statusPage(origins, false)],
      ['/complete-anime/', statusPage(origins, true)],
      ...DEMO_ANIME.flatMap((anime, index): [string, Answer][] => {
        const detail = animeDetail(origins, week, anime, index);
        return [
          [posterPath(anime.slug), jpeg(posters[index])],
          ...(detail ? [[`/anime/${anime.slug}/`, detail] as [string, Answer]] : []),
        ];
      }),
    ],
    komiku: DEMO_MANGA.flatMap((title, index): [string, Answer][] => [
      [coverPath(title.id), jpeg(covers[index])],
      ...mangaAnswers(origins, title).map((entry) => mangaDetail(origins, title, index, entry)),
    ]),
    komikuApi: [
      ['/manga/', mangaListPage(origins, DEMO_MANGA)],
      ['/other/rekomendasi/', mangaListPage(origins, [...DEMO_MANGA].reverse())],
      ['/manga/?tipe=manga', ofKind('Manga')],
      ['/manga/?tipe=manhwa', ofKind('Manhwa')],
      ['/manga/?tipe=manhua', ofKind('Manhua')],
    ],
  };
}
