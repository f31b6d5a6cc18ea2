import type { Standins } from '../standins';
import { fixturePage } from '../standins/fixtures';

/** The favourite the library tests follow: its saved detail page lists four episodes, the newest 16. */
export const REZERO_ID = 'rezero-s3-sub-indo';

const FIRST_LISTED = /<li><span><a href="[^"]*\/episode\/rzero-s3-episode-16-sub-indo\/">/;

/** The saved detail page with `episodes` (newest first) released after it. */
export function rezeroWithNewEpisodes(standins: Standins, episodes: number[]): string {
  const page = fixturePage('otakudesu', 'anime-rezero.html', standins.origins);
  const fresh = episodes
    .map(
      (n) =>
        `<li><span><a href="${standins.origins.otakudesu}/episode/rzero-s3-episode-${n}-sub-indo/">Episode ${n}</a></span></li>`,
    )
    .join('');
  return page.replace(FIRST_LISTED, (first) => fresh + first);
}
