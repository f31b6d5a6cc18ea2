import { episodeNumberOf } from '../../adapters/common';
import {
  chooseServer,
  qualityRank,
  type AnimeDetail,
  type EpisodePage,
  type StreamServer,
} from '../../adapters/catalogue';

/** The episode number the second source is asked for; a half episode such as 12.5 has none. */
export function fallbackEpisodeNumber(title: string): number | null {
  const number = episodeNumberOf(title);
  return number !== undefined && number > 0 ? number : null;
}

/** The distinct quality labels, in order of first appearance. */
export function qualitiesOf(servers: readonly StreamServer[]): string[] {
  return [...new Set(servers.map((server) => server.quality))];
}

/** The user's pick; else, when the page has no player of its own, the one nearest the preferred quality. */
export function chosenServer(
  episode: EpisodePage,
  manual: StreamServer | null,
  preferredQuality: number | null,
): StreamServer | null {
  if (manual) return manual;
  return episode.defaultStreamUrl === null ? chooseServer(episode.servers, preferredQuality) : null;
}

/** The short title of the anime's list (such as "Episode 12"), else the episode page's own heading. */
export function recordedEpisodeTitle(detail: AnimeDetail, episode: EpisodePage): string {
  return detail.episodes.find((entry) => entry.id === episode.id)?.title ?? episode.title;
}

/**
 * Where to go from a dead mirror: the next best server of the same quality, then the nearest
 * lower quality, then the higher ones; servers already tried are skipped.
 */
export function nextServer(
  servers: readonly StreamServer[],
  current: StreamServer,
  tried: ReadonlySet<string>,
): StreamServer | null {
  const untried = servers.filter((server) => server.token !== current.token && !tried.has(server.token));
  return chooseServer(untried, qualityRank(current));
}
