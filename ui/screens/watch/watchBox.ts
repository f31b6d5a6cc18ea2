import type { StreamSource } from '../../adapters/common';
import type { EpisodePage, FallbackEpisode, StreamServer } from '../../adapters/catalogue';
import type { Fetched } from '../../components/player/fetched';
import type { PlaybackState } from '../../components/player/usePlaybackFailure';
import { UNPLAYABLE_TEXT } from './messages';
import { nextServer } from './watchRules';

/** Everything the watch page knows that decides what its player box shows. */
export interface WatchFacts {
  episode: Pick<EpisodePage, 'title' | 'defaultStreamUrl' | 'servers'>;
  chosen: StreamServer | null;
  stream: Fetched<StreamSource>;
  /** The chosen server's stream is being resolved again. */
  resolvingAgain: boolean;
  playback: PlaybackState;
  /** Tokens of the servers the user already moved on from. */
  tried: ReadonlySet<string>;
  /** The second source's search; null while the fallback is off. */
  fallback: Fetched<FallbackEpisode | null> | null;
  fallbackIndex: number;
}

export type WatchBox =
  /** `videoWaits`: the video element is made, hidden, so it starts loading the moment the stream resolves. */
  | { kind: 'loading'; message: string; videoWaits: boolean }
  | {
      kind: 'failed';
      message: string;
      /** What "Coba lagi" does; none while the stream is being resolved again. */
      retry: 'stream' | 'search' | null;
      /** The server offered in place of a dead one. */
      next: StreamServer | null;
      missingComponent: boolean;
    }
  | { kind: 'video'; url: string }
  | { kind: 'frame'; url: string; title: string }
  /** A player page of the second source. */
  | { kind: 'fallback'; url: string; title: string }
  | { kind: 'nothing'; message: string };

function fallbackBox(search: Fetched<FallbackEpisode | null>, index: number): WatchBox {
  switch (search.status) {
    case 'pending':
      return { kind: 'loading', message: 'Mencari episode ini di oploverz…', videoWaits: false };
    case 'failed':
      return { kind: 'failed', message: search.message, retry: 'search', next: null, missingComponent: false };
    case 'done': {
      const stream = search.data?.streams[index] ?? search.data?.streams[0];
      if (!search.data || !stream) return { kind: 'nothing', message: 'Episode ini tidak ditemukan di oploverz.' };
      return { kind: 'fallback', url: stream.url, title: search.data.title };
    }
  }
}

function serverBox(facts: WatchFacts, chosen: StreamServer): WatchBox {
  const { stream, playback } = facts;
  if (stream.status === 'pending')
    return { kind: 'loading', message: `Memuat server ${chosen.name}…`, videoWaits: true };
  if (stream.status === 'failed' || playback.unplayable) {
    return {
      kind: 'failed',
      message: stream.status === 'failed' ? stream.message : UNPLAYABLE_TEXT,
      retry: facts.resolvingAgain ? null : 'stream',
      next: nextServer(facts.episode.servers, chosen, facts.tried),
      missingComponent: playback.missingComponent,
    };
  }
  return sourceBox(stream.data, facts.episode.title);
}

function sourceBox(source: StreamSource, title: string): WatchBox {
  return source.kind === 'video' ? { kind: 'video', url: source.url } : { kind: 'frame', url: source.url, title };
}

/**
 * The second source once switched on; else the chosen server's stream, its failure or its wait;
 * else the episode page's own player; else a note that nothing plays.
 */
export function watchBox(facts: WatchFacts): WatchBox {
  if (facts.fallback) return fallbackBox(facts.fallback, facts.fallbackIndex);
  if (facts.chosen) return serverBox(facts, facts.chosen);
  const { defaultStreamUrl, title } = facts.episode;
  if (defaultStreamUrl !== null) return sourceBox({ kind: 'embed', url: defaultStreamUrl }, title);
  return { kind: 'nothing', message: 'Tidak ada server yang bisa diputar untuk episode ini.' };
}
