import type { StreamSource } from '../../adapters/common';
import type { EpisodePage, FallbackEpisode, StreamServer } from '../../adapters/catalogue';
import type { Fetched } from '../../components/player/fetched';
import type { PlaybackState } from '../../components/player/usePlaybackFailure';
import { ALL_FAILED_TEXT, UNPLAYABLE_TEXT, switchNotice } from './messages';
import { fallbackKey, nextPlayer, serverTarget, type PlayerTarget } from './watchRules';

/** Everything the watch page knows that decides what its player box shows. */
export interface WatchFacts {
  episode: Pick<EpisodePage, 'title' | 'defaultStreamUrl' | 'servers' | 'nextEpisodeId'>;
  preferredQuality: number | null;
  chosen: StreamServer | null;
  stream: Fetched<StreamSource>;
  /** The chosen server's stream is being resolved again. */
  resolvingAgain: boolean;
  playback: PlaybackState;
  /** The framed player at this address did not load in time. */
  stalledFrame: string | null;
  /** Keys of the players moved on from for this episode. */
  tried: ReadonlySet<string>;
  /** The second source may be asked for this episode. */
  fallbackOffered: boolean;
  /** The second source's search; null while the fallback is off. */
  fallback: Fetched<FallbackEpisode | null> | null;
  fallbackIndex: number;
  /** Seconds left before the next episode opens, counted from the end of the direct video; null before it. */
  secondsToNext: number | null;
}

export type WatchBox =
  /** `videoWaits`: the video element is made, hidden, so it starts loading the moment the stream resolves. */
  | { kind: 'loading'; message: string; videoWaits: boolean }
  | {
      kind: 'failed';
      message: string;
      /** What "Coba lagi" does; none while the stream is being resolved again. */
      retry: 'stream' | 'search' | 'all' | null;
      missingComponent: boolean;
    }
  /** A dead player is left for the next one by itself; `failed` is the key of the one left. */
  | { kind: 'switching'; notice: string; failed: string; to: PlayerTarget; missingComponent: boolean }
  /** `countdown`: the video ended and the next episode opens when it reaches 0. */
  | { kind: 'video'; url: string; countdown: { seconds: number; episodeId: string } | null }
  | { kind: 'frame'; url: string; title: string }
  /** A player page of the second source. */
  | { kind: 'fallback'; url: string; title: string }
  | { kind: 'nothing'; message: string };

/** What plays now, as the failover names it. */
type Playing = { key: string; label: string };

const allFailed = (missingComponent: boolean): WatchBox => ({
  kind: 'failed',
  message: ALL_FAILED_TEXT,
  retry: 'all',
  missingComponent,
});

/** The next player in place of a dead one, or the end of the list. */
function failOver(facts: WatchFacts, playing: Playing, missingComponent = false): WatchBox {
  const to = nextPlayer(facts, playing.key);
  if (to === null) return allFailed(missingComponent);
  return {
    kind: 'switching',
    notice: switchNotice(playing.label, to.label),
    failed: playing.key,
    to,
    missingComponent,
  };
}

function fallbackBox(facts: WatchFacts, search: Fetched<FallbackEpisode | null>): WatchBox {
  // Reached by moving on from dead servers, a search that fails ends the list.
  const failingOver = facts.tried.size > 0;
  switch (search.status) {
    case 'pending':
      return { kind: 'loading', message: 'Mencari episode ini di oploverz…', videoWaits: false };
    case 'failed':
      if (failingOver) return allFailed(false);
      return { kind: 'failed', message: search.message, retry: 'search', missingComponent: false };
    case 'done': {
      const index = search.data?.streams[facts.fallbackIndex] ? facts.fallbackIndex : 0;
      const stream = search.data?.streams[index];
      if (!search.data || !stream) {
        if (failingOver) return allFailed(false);
        return { kind: 'nothing', message: 'Episode ini tidak ditemukan di oploverz.' };
      }
      if (stream.url === facts.stalledFrame) {
        return failOver(facts, { key: fallbackKey(index), label: `oploverz ${stream.quality}` });
      }
      return { kind: 'fallback', url: stream.url, title: search.data.title };
    }
  }
}

function serverBox(facts: WatchFacts, chosen: StreamServer): WatchBox {
  const { stream, playback } = facts;
  const { key, label } = serverTarget(chosen);
  const playing = { key, label };
  if (stream.status === 'pending')
    return { kind: 'loading', message: `Memuat server ${chosen.name}…`, videoWaits: true };
  if (stream.status === 'failed' || playback.unplayable) {
    // Asked again by the user: the answer is waited for.
    if (facts.resolvingAgain) {
      return {
        kind: 'failed',
        message: stream.status === 'failed' ? stream.message : UNPLAYABLE_TEXT,
        retry: null,
        missingComponent: playback.missingComponent,
      };
    }
    return failOver(facts, playing, playback.missingComponent);
  }
  return sourceBox(facts, stream.data, playing);
}

function sourceBox(facts: WatchFacts, source: StreamSource, playing: Playing): WatchBox {
  if (source.kind === 'embed') {
    if (source.url === facts.stalledFrame) return failOver(facts, playing);
    return { kind: 'frame', url: source.url, title: facts.episode.title };
  }
  const next = facts.episode.nextEpisodeId;
  const countdown =
    next !== null && facts.secondsToNext !== null ? { seconds: facts.secondsToNext, episodeId: next } : null;
  return { kind: 'video', url: source.url, countdown };
}

/**
 * The second source once switched on; else the chosen server's stream, its failure or its wait;
 * else the episode page's own player; else a note that nothing plays. A dead player is left for
 * the next one in line until none is left.
 */
export function watchBox(facts: WatchFacts): WatchBox {
  if (facts.fallback) return fallbackBox(facts, facts.fallback);
  if (facts.chosen) return serverBox(facts, facts.chosen);
  const { defaultStreamUrl } = facts.episode;
  if (defaultStreamUrl !== null) {
    return sourceBox(facts, { kind: 'embed', url: defaultStreamUrl }, { key: 'default', label: 'bawaan' });
  }
  return { kind: 'nothing', message: 'Tidak ada server yang bisa diputar untuk episode ini.' };
}
