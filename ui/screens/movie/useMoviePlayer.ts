import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { movieStreamsQuery, preferredStreamIndex, type MovieDetail } from '../../adapters/catalogue';
import { fetched } from '../../components/player/fetched';
import { usePlaybackFailure } from '../../components/player/usePlaybackFailure';
import { recordEpisodeWatched } from '../../library';
import { movieBox } from './movieBox';

/**
 * Whether the user started the movie (`id`, its id in the library) and which host they picked, and
 * what the player box shows of it.
 */
export function useMoviePlayer(id: string, movie: MovieDetail, preferredQuality: number | null) {
  const [started, setStarted] = useState(false);
  // The host the user picked; until then the one nearest the preferred quality.
  const [picked, setPicked] = useState<number | null>(null);
  const streams = useQuery(movieStreamsQuery(started ? movie.episodeUrl : null));
  const playingIndex = picked ?? preferredStreamIndex(streams.data ?? [], preferredQuality);
  const { playback, onVideoError, clearErrors } = usePlaybackFailure(() => void streams.refetch());
  return {
    started,
    start: () => {
      setStarted(true);
      recordEpisodeWatched(id, movie.title, movie.posterUrl, id, 'Movie');
    },
    box: movieBox({ streams: fetched(streams), playingIndex, playback }),
    streams: streams.data ?? [],
    playingIndex,
    pick: (index: number) => {
      clearErrors();
      setPicked(index);
    },
    // The list fetched again after an error gives a fresh element even at the same address.
    video: { key: streams.dataUpdatedAt, episodeId: id, onError: onVideoError },
    retry: () => void streams.refetch(),
  };
}
