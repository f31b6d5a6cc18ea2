import { fixturePage, type Origins } from '../standins/fixtures';
import { html, type Answer } from '../standins/site-server';

export interface DetailScenario {
  title: string;
  score?: string;
  status?: string;
  /** Episodes 1 to this number, listed newest first as the site does. */
  episodes: number;
}

/** The anime source's detail page for a made-up anime, in the site's own markup. */
export function animeDetailAnswer(origins: Origins, slug: string, scenario: DetailScenario): Answer {
  const episodes = Array.from({ length: scenario.episodes }, (_, index) => scenario.episodes - index)
    .map(
      (number) =>
        `<li><span><a href="${origins.otakudesu}/episode/${slug}-episode-${number}/">${scenario.title} Episode ${number} Subtitle Indonesia</a></span><span class="zeebr">01 Jan, 26</span></li>`,
    )
    .join('\n');
  const page = fixturePage('otakudesu', 'anime-rezero.html', origins)
    .replace(/(<b>Judul<\/b>: )[^<]*/, `$1${scenario.title}`)
    .replace(/(<b>Skor<\/b>: )[^<]*/, `$1${scenario.score ?? ''}`)
    .replace(/(<b>Status<\/b>: )[^<]*/, `$1${scenario.status ?? 'Ongoing'}`)
    .replace(/(Episode List<\/span>[\s\S]*?<ul>)[\s\S]*?(<\/ul>)/, `$1${episodes}$2`);
  return html(page);
}
