import { useQuery, useQueryClient } from '@tanstack/react-query';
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
import type { PlaybackFailure } from '../../components/player/VideoPlayer';
import { useAutoplayNext } from '../../library/autoplay-next';
import type { ServerChoices } from './ServerPanel';
import { useCountdownRun, useCountdownSeconds } from './useNextEpisodeCountdown';
import { useEarlyVideoUrl, usePlayerKey } from './useWaitingVideo';
import { watchBox } from './watchBox';
import { chosenServer, fallbackEpisodeNumber, type PlayerTarget } from './watchRules';

/** What the page says of the players it moved on from by itself. */
export interface FailoverNotice {
  text: string;
  /** A direct video failed for want of the system's decoder. */
  missingComponent: boolean;
}

/**
 * The user's choices on the watch page (server, second source and its player), the players moved
 * on from, the queries they start, and what the player box shows of them.
 */
export function useWatchPlayer(episode: EpisodePage, anime: AnimeDetail | undefined, preferredQuality: number | null) {
  const client = useQueryClient();
  const [manual, setManual] = useState<StreamServer | null>(null);
  const [fallbackWanted, setFallbackWanted] = useState(false);
  // The second source's player the user picked; until then the one nearest the preferred quality.
  const [fallbackPick, setFallbackPick] = useState<number | null>(null);
  const [tried, setTried] = useState<ReadonlySet<string>>(new Set());
  const [stalledFrame, setStalledFrame] = useState<string | null>(null);
  // The place a failed direct video reached, where the next one starts.
  const [resumeAt, setResumeAt] = useState(0);
  const [notice, setNotice] = useState<FailoverNotice | null>(null);
  const countdown = useCountdownSeconds();
  const autoplayNext = useAutoplayNext();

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
    preferredQuality,
    chosen,
    stream: fetched(stream),
    resolvingAgain: stream.isFetching,
    playback,
    stalledFrame,
    tried,
    fallbackOffered,
    fallback: fallbackOn ? fetched(fallback) : null,
    fallbackIndex,
    secondsToNext: autoplayNext ? countdown.seconds : null,
  });
  useCountdownRun(box.kind === 'video' ? box.countdown : null, countdown.tick);

  const clearFallbackAndErrors = () => {
    setFallbackWanted(false);
    setFallbackPick(null);
    clearErrors();
  };
  const chooseServer = (server: StreamServer) => {
    setManual(server);
    clearFallbackAndErrors();
  };
  const moveTo = (target: PlayerTarget) => {
    if (target.kind === 'server') {
      chooseServer(target.server);
      return;
    }
    setFallbackWanted(true);
    setFallbackPick(target.index);
    clearErrors();
  };
  // Moved on in the render that finds the player dead, so no frame of the dead one is drawn again.
  if (box.kind === 'switching') {
    setTried(new Set(tried).add(box.failed));
    setNotice({ text: box.notice, missingComponent: box.missingComponent || (notice?.missingComponent ?? false) });
    moveTo(box.to);
  }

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
    notice,
    video: {
      key: playerKey,
      early,
      startAt: resumeAt,
      onError: (failure: PlaybackFailure) => {
        if (failure.position > 0) setResumeAt(failure.position);
        onVideoError(failure);
      },
      onEnded: countdown.start,
    },
    frame: { onStall: setStalledFrame },
    countdown: { cancel: countdown.cancel },
    retry: {
      stream: () => {
        clearErrors();
        void stream.refetch();
      },
      search: () => void fallback.refetch(),
      /** Every player again from the first, each resolved afresh. */
      all: () => {
        episode.servers.forEach((server) => void client.resetQueries({ queryKey: streamQuery(server).queryKey }));
        setTried(new Set());
        setStalledFrame(null);
        setNotice(null);
        setManual(null);
        clearFallbackAndErrors();
        if (fallbackOn) void fallback.refetch();
      },
    },
  };
}
