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

/** A player the page can move to: one of the servers, or a player of the second source (null: the preferred one). */
export type PlayerTarget =
  | { kind: 'server'; server: StreamServer; key: string; label: string }
  | { kind: 'fallback'; index: number | null; key: string; label: string };

const FALLBACK_PREFIX = 'oploverz:';

export const fallbackKey = (index: number | null): string => `${FALLBACK_PREFIX}${index ?? 'preferred'}`;

/** A server by its name and quality; a name such as "odstream 480p" already says its quality. */
const serverLabel = ({ name, quality }: StreamServer): string =>
  name.includes(quality) ? name : `${name} ${quality}`.trim();

export const serverTarget = (server: StreamServer): PlayerTarget => ({
  kind: 'server',
  server,
  key: server.token,
  label: serverLabel(server),
});

interface FailoverFacts {
  episode: Pick<EpisodePage, 'servers'>;
  preferredQuality: number | null;
  chosen: StreamServer | null;
  tried: ReadonlySet<string>;
  fallbackOffered: boolean;
  fallback: { status: string; data?: { streams: readonly { quality: string }[] } | null } | null;
}

/**
 * The player after the dead one `failed`: the servers first (from a chosen server, as `nextServer`
 * orders them; from the page's own player, by the preferred quality), then the second source's
 * players in its order; null once every one was tried.
 */
export function nextPlayer(facts: FailoverFacts, failed: string): PlayerTarget | null {
  const tried = new Set(facts.tried).add(failed);
  const { servers } = facts.episode;
  const server =
    facts.chosen && facts.chosen.token === failed
      ? nextServer(servers, facts.chosen, tried)
      : chooseServer(
          servers.filter((entry) => !tried.has(entry.token)),
          facts.preferredQuality,
        );
  if (server) return serverTarget(server);
  if (!facts.fallbackOffered) return null;
  const { fallback } = facts;
  if (fallback === null) {
    const started = [...tried].some((key) => key.startsWith(FALLBACK_PREFIX));
    return started ? null : { kind: 'fallback', index: null, key: fallbackKey(null), label: 'oploverz' };
  }
  const streams = fallback.status === 'done' ? (fallback.data?.streams ?? []) : [];
  const index = streams.findIndex((_, at) => !tried.has(fallbackKey(at)));
  const stream = streams[index];
  return stream ? { kind: 'fallback', index, key: fallbackKey(index), label: `oploverz ${stream.quality}` } : null;
}
