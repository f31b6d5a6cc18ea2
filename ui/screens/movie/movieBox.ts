import type { MovieStream } from '../../adapters/catalogue';
import type { Fetched } from '../../components/player/fetched';
import type { PlaybackState } from '../../components/player/usePlaybackFailure';
import { selectedStream } from './movieRules';

/** Everything the movie page knows, once playback was started, that decides what its player box shows. */
export interface MovieFacts {
  streams: Fetched<readonly MovieStream[]>;
  playingIndex: number;
  playback: PlaybackState;
}

export type MovieBox =
  | { kind: 'loading'; message: string }
  /** The stream list failed; "Coba lagi" fetches it again. */
  | { kind: 'failed'; message: string }
  /** The direct video failed for good; the host chips stay for another choice. */
  | { kind: 'unplayable'; message: string; missingComponent: boolean }
  | { kind: 'video'; url: string }
  | { kind: 'frame'; url: string }
  | { kind: 'nothing' };

/** The list's wait or failure; else a video that failed for good; else the selected stream. */
export function movieBox({ streams, playingIndex, playback }: MovieFacts): MovieBox {
  if (streams.status === 'pending') return { kind: 'loading', message: 'Memuat pemutar…' };
  if (streams.status === 'failed') return { kind: 'failed', message: streams.message };
  if (playback.unplayable) {
    const message = 'Video tidak bisa diputar. Coba server lain.';
    return { kind: 'unplayable', message, missingComponent: playback.missingComponent };
  }
  const stream = selectedStream(streams.data, playingIndex);
  if (!stream) return { kind: 'nothing' };
  return stream.source.kind === 'video'
    ? { kind: 'video', url: stream.source.url }
    : { kind: 'frame', url: stream.source.url };
}
