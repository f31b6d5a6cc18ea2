import { fixturePage, type Origins } from './fixtures';
import { html, type Answer } from './site-server';

export interface DetailScenario {
  title: string;
  score?: string;
  status?: string;
  /** Episodes 1 to this number, listed newest first as the site does. */
  episodes: number;
  /** Genre ids; the saved page's genres when absent. */
  genres?: readonly string[];
  /** The newest episode's day; each earlier one came out a week before. */
  newestOn?: Date;
}

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'Mei', 'Jun', 'Jul', 'Agu', 'Sep', 'Okt', 'Nov', 'Des'];

/** The site's way of writing a day: "16 Des, 26". */
export function siteDate(day: Date): string {
  const twoDigits = (value: number) => String(value).padStart(2, '0');
  return `${twoDigits(day.getDate())} ${MONTHS[day.getMonth()]}, ${twoDigits(day.getFullYear() % 100)}`;
}

const weeksBefore = (day: Date, weeks: number) =>
  new Date(day.getFullYear(), day.getMonth(), day.getDate() - 7 * weeks);

const titleOfGenre = (id: string) =>
  id.replace(/(^|-)([a-z])/g, (_match, dash: string, letter: string) => (dash ? ' ' : '') + letter.toUpperCase());

/** The anime source's detail page for a made-up anime, in the site's own markup. */
export function animeDetailAnswer(origins: Origins, slug: string, scenario: DetailScenario): Answer {
  const newest = scenario.newestOn ?? new Date(2026, 0, 1);
  const episodes = Array.from({ length: scenario.episodes }, (_, index) => scenario.episodes - index)
    .map(
      (number, index) =>
        `<li><span><a href="${origins.otakudesu}/episode/${slug}-episode-${number}/">${scenario.title} Episode ${number} Subtitle Indonesia</a></span><span class="zeebr">${siteDate(weeksBefore(newest, index))}</span></li>`,
    )
    .join('\n');
  let page = fixturePage('otakudesu', 'anime-rezero.html', origins)
    .replace(/(<b>Judul<\/b>: )[^<]*/, `$1${scenario.title}`)
    .replace(/(<b>Skor<\/b>: )[^<]*/, `$1${scenario.score ?? ''}`)
    .replace(/(<b>Status<\/b>: )[^<]*/, `$1${scenario.status ?? 'Ongoing'}`)
    .replace(/(Episode List<\/span>[\s\S]*?<ul>)[\s\S]*?(<\/ul>)/, `$1${episodes}$2`);
  if (scenario.genres) {
    const links = scenario.genres
      .map((id) => `<a href="${origins.otakudesu}/genres/${id}/" rel="tag">${titleOfGenre(id)}</a>`)
      .join(', ');
    page = page.replace(/(<b>Genre<\/b>: ).*?(<\/span>)/, `$1${links}$2`);
  }
  return html(page);
}

/** The saved page's link to a neighbouring episode, with the title attribute that tells which. */
const neighbourLink = (title: string) => new RegExp(`<a href="[^"]*" title="${title}">[^<]*</a>`);

export interface EpisodePlace {
  slug: string;
  title: string;
  episode: number;
  /** Episodes out so far: the newest has no next one. */
  episodes: number;
}

/** The saved episode page moved to an episode of a made-up anime, its neighbours its own. */
export function movedEpisodePage(origins: Origins, savedPage: string, place: EpisodePlace): string {
  const { slug, episode } = place;
  const title = `${place.title} Episode ${episode} Subtitle Indonesia`;
  const base = origins.otakudesu;
  const link = (to: number, name: string, label: string) =>
    `<a href="${base}/episode/${slug}-episode-${to}/" title="${name}">${label}</a>`;
  return savedPage
    .replaceAll(`${base}/anime/rezero-s3-sub-indo/`, `${base}/anime/${slug}/`)
    .replace(/(<h1 class="posttl">)[^<]*/, `$1${title}`)
    .replace(/<title>[^<]*/, `<title>${title}`)
    .replace(
      neighbourLink('Episode Sebelumnya'),
      episode > 1 ? link(episode - 1, 'Episode Sebelumnya', '&laquo; Previous Eps.') : '',
    )
    .replace(
      neighbourLink('Episode Selanjutnya'),
      episode < place.episodes ? link(episode + 1, 'Episode Selanjutnya', 'Next Eps. &raquo;') : '',
    );
}
