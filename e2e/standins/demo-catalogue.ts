// The demo's catalogue laid over the stand-ins' saved pages: for the paths the demo's lists and
// searches name, pages of their own titles in the sites' markup, with their own pictures.
// The tests' own fixtures keep their answers: only the demo and its walk test lay this over them.
import { animeDetailAnswer, movedEpisodePage } from './anime-detail';
import { AnimeWeek } from './anime-week';
import { fixturePage, type Origins } from './fixtures';
import { mangaAnswers } from './komiku-manga';
import { blendPictures } from './pictures';
import { html, type Answer } from './site-server';
import {
  DEMO_ANIME,
  DEMO_MANGA,
  DEMO_MOVIES,
  FOUND_ANIME,
  FOUND_MANGA,
  storyOf,
  type DemoAnime,
  type DemoManga,
  type DemoMovie,
  type DemoPicture,
} from './demo-titles';

/** Exact path (and query) and answer, as a stand-in serves them in place of its own. */
type Served = [string, Answer];

function animeCard(origins: Origins, anime: DemoAnime): string {
  const count = anime.complete ? `${anime.episodes} Episode` : `Episode ${anime.episodes}`;
  const tag = anime.complete
    ? `<i class="fas fa-star"></i>${anime.score}`
    : `<i class="fas fa-calendar"></i> ${anime.day}`;
  return `<li><div class="detpost">
  <div class="epz"><i class="fa fa-play"></i> ${count}</div>
  <div class="epztipe">${tag}</div>
  <div class="newnime">${anime.complete ? '02 Des' : '13 Des'}</div>
  <div class="thumb"><a href="${origins.otakudesu}/anime/${anime.slug}/"><div class="thumbz"><img width="150" height="220" src="${origins.otakudesu}${anime.poster.path}" alt="" /><h2 class="jdlflm">${anime.title}</h2></div></a></div>
</div></li>`;
}

const LIST = /(<div class="venz">\s*<ul>)[\s\S]*?(<\/ul>)/;

function animeCards(origins: Origins, complete: boolean): string {
  return DEMO_ANIME.filter((anime) => anime.complete === complete)
    .map((anime) => animeCard(origins, anime))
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

/** The anime's detail page with its own poster, facts and story in place of the saved page's. */
function animeDetail(origins: Origins, week: AnimeWeek, anime: DemoAnime, index: number): Answer {
  const detail =
    week.detail(anime.slug) ??
    animeDetailAnswer(origins, anime.slug, { title: anime.title, episodes: anime.episodes, score: anime.score });
  const body = String(detail.body)
    .replace(/data-src="[^"]*ReZero-S3\.jpg"/, `data-src="${origins.otakudesu}${anime.poster.path}"`)
    .replace(/(<b>Japanese<\/b>: )[^<]*/, '$1')
    .replace(/(<b>Total Episode<\/b>: )[^<]*/, `$1${anime.episodes}`)
    .replace(/(<b>Status<\/b>: )[^<]*/, `$1${anime.complete ? 'Completed' : 'Ongoing'}`)
    .replace(/(<div class="sinopc">)[\s\S]*?(<\/div>)/, `$1<p>${storyOf(anime.title, index)}</p>$2`);
  return { ...detail, body };
}

/** Every episode page of an anime the release week does not know (the week serves its own). */
function episodePages(origins: Origins, anime: DemoAnime): Served[] {
  const saved = fixturePage('otakudesu', 'episode-rezero-15.html', origins);
  return Array.from({ length: anime.episodes }, (_, index): Served => [
    `/episode/${anime.slug}-episode-${index + 1}/`,
    html(movedEpisodePage(origins, saved, { ...anime, episode: index + 1 })),
  ]);
}

function mangaCard(origins: Origins, title: DemoManga, index: number): string {
  const newest = title.chapters.length;
  return `<div class="bge">
  <div class="bgei"><a href="${origins.komiku}/manga/${title.id}/"><div class="tpe1_inf"><b>${title.kind}</b> ${title.genre}</div>
    <img src="${origins.komiku}${title.cover.path}" alt="Baca ${title.kind} ${title.title}" loading="lazy" width="225" height="117"></a></div>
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
function mangaDetail(origins: Origins, title: DemoManga, index: number, [path, answer]: Served): Served {
  if (!path.startsWith('/manga/')) return [path, answer];
  const story = storyOf(title.title, index);
  const body = String(answer.body)
    .replace(
      /(<img src=")[^"]*\/uploads\/manga\/one-piece\/cover\.jpg(" itemprop="image" alt=")[^"]*/,
      `$1${origins.komiku}${title.cover.path}$2${title.title}`,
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

const SAVED_MOVIE = { slug: 'kimi-no-na-wa', title: 'Kimi no Na wa.', japanese: '君の名は。' };

/** The saved movie page and its player page, moved to one movie of the list. */
function moviePages(origins: Origins, movie: DemoMovie, index: number): Served[] {
  const moved = (name: string) =>
    fixturePage('oploverz', name, origins)
      .replaceAll(SAVED_MOVIE.title, movie.title)
      .replaceAll(SAVED_MOVIE.slug, movie.slug)
      .replaceAll(SAVED_MOVIE.japanese, '')
      .replace(/Mitsuha[^"<]*/g, storyOf(movie.title, index));
  return [
    [`/movie/${movie.slug}`, html(moved('live/movie-kimi-no-na-wa.html'))],
    [`/series/${movie.slug}/episode/1`, html(moved('live/episode-kimi-no-na-wa-1.html'))],
  ];
}

/** What the demo serves, site by site. */
export interface DemoAnswers {
  otakudesu: Served[];
  oploverz: Served[];
  komiku: Served[];
  komikuApi: Served[];
}

/** Each title's picture, made at the size its site uploads such pictures in. */
async function pictureAnswers(pictures: readonly DemoPicture[], width: number, height: number): Promise<Served[]> {
  const made = await blendPictures(
    pictures.map((picture) => picture.blend),
    width,
    height,
  );
  return pictures.map((picture, index): Served => [
    picture.path,
    { type: 'image/jpeg', body: made[index] ?? Buffer.alloc(0) },
  ]);
}

export async function demoAnswers(origins: Origins): Promise<DemoAnswers> {
  const week = new AnimeWeek(origins);
  const anime = [...DEMO_ANIME, ...FOUND_ANIME];
  const manga = [...DEMO_MANGA, ...FOUND_MANGA];
  const [posters, covers, moviePosters] = await Promise.all([
    pictureAnswers(
      anime.map((title) => title.poster),
      225,
      320,
    ),
    pictureAnswers(
      manga.map((title) => title.cover),
      450,
      235,
    ),
    pictureAnswers(
      DEMO_MOVIES.map((movie) => movie.poster),
      225,
      320,
    ),
  ]);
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
      ...posters,
      ...anime.map((title, index): Served => [`/anime/${title.slug}/`, animeDetail(origins, week, title, index)]),
      ...FOUND_ANIME.flatMap((title) => episodePages(origins, title)),
    ],
    oploverz: [...moviePosters, ...DEMO_MOVIES.flatMap((movie, index) => moviePages(origins, movie, index))],
    komiku: [
      ...covers,
      ...manga.flatMap((title, index) =>
        mangaAnswers(origins, title).map((entry) => mangaDetail(origins, title, index, entry)),
      ),
    ],
    komikuApi: [
      ['/manga/', mangaListPage(origins, DEMO_MANGA)],
      ['/other/rekomendasi/', mangaListPage(origins, [...DEMO_MANGA].reverse())],
      ['/manga/?tipe=manga', ofKind('Manga')],
      ['/manga/?tipe=manhwa', ofKind('Manhwa')],
      ['/manga/?tipe=manhua', ofKind('Manhua')],
    ],
  };
}
