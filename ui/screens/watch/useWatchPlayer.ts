import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import {
  fallbackEpisodeQuery,
  preferredStreamIndex,
  streamQuery,
  type AnimeDetail,
  type EpisodePage,
  type StreamServer,
} from '../../adapters/catalogue';
import { fetched } from '../../components/player/fetched';
import { usePlaybackFailure } from '../../components/player/usePlaybackFailure';
import type { ServerChoices } from './ServerPanel';
import { useEarlyVideoUrl, usePlayerKey } from './useWaitingVideo';
import { watchBox } from './watchBox';
import { chosenServer, fallbackEpisodeNumber } from './watchRules';

/**
 * The user's choices on the watch page (server, second source and its player, servers moved on
 * from), the queries they start, and what the player box shows of them.
 */
export function useWatchPlayer(episode: EpisodePage, anime: AnimeDetail | undefined, preferredQuality: number | null) {
  const [manual, setManual] = useState<StreamServer | null>(null);
  const [fallbackWanted, setFallbackWanted] = useState(false);
  // The second source's player the user picked; until then the one nearest the preferred quality.
  const [fallbackPick, setFallbackPick] = useState<number | null>(null);
  const [tried, setTried] = useState<ReadonlySet<string>>(new Set());

  const chosen = chosenServer(episode, manual, preferredQuality);
  const stream = useQuery(streamQuery(chosen));
  const early = useEarlyVideoUrl(chosen);
  const playerKey = usePlayerKey(chosen?.token ?? null, stream.dataUpdatedAt);
  const { playback, onVideoError, clearErrors } = usePlaybackFailure(() => void stream.refetch());
  const episodeNumber = fallbackEpisodeNumber(episode.title);
  const fallbackOffered = anime !== undefined && episodeNumber !== null;
  const fallbackOn = fallbackWanted && fallbackOffered;
  const fallback = useQuery(fallbackEpisodeQuery(fallbackOn ? anime.title : null, episodeNumber));
  const fallbackFound = fallbackOn ? (fallback.data ?? null) : null;
  const fallbackIndex = fallbackPick ?? preferredStreamIndex(fallbackFound?.streams ?? [], preferredQuality);

  const box = watchBox({
    episode,
    chosen,
    stream: fetched(stream),
    resolvingAgain: stream.isFetching,
    playback,
    tried,
    fallback: fallbackOn ? fetched(fallback) : null,
    fallbackIndex,
  });

  const clearFallbackAndErrors = () => {
    setFallbackWanted(false);
    setFallbackPick(null);
    clearErrors();
  };
  const chooseServer = (server: StreamServer) => {
    setManual(server);
    clearFallbackAndErrors();
  };
  const choices: ServerChoices = {
    chosen: fallbackOn ? null : chosen,
    onChoose: chooseServer,
    fallbackOffered,
    fallbackOn,
    fallbackStreams: fallbackFound?.streams ?? null,
    fallbackIndex,
    onFallback: () => setFallbackWanted(true),
    onFallbackStream: setFallbackPick,
    canReturnToDefault: episode.defaultStreamUrl !== null && (manual !== null || fallbackOn),
    onReturnToDefault: () => {
      setManual(null);
      clearFallbackAndErrors();
    },
  };
  return {
    box,
    fallbackFound,
    choices,
    video: { key: playerKey, early, onError: onVideoError },
    retry: {
      stream: () => {
        clearErrors();
        void stream.refetch();
      },
      search: () => void fallback.refetch(),
    },
    /** Leaves a dead server for the one offered in its place. */
    moveOn: (next: StreamServer) => {
      if (chosen) setTried(new Set(tried).add(chosen.token));
      chooseServer(next);
    },
  };
}
