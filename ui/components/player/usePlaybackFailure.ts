import { useState } from 'react';
import type { PlaybackFailure } from './VideoPlayer';

/**
 * What a page does when its direct video fails: the first time it asks for the stream again;
 * the next time, or when the system lacks the decoder, the video is unplayable.
 */
export function usePlaybackFailure(resolveAgain: () => void) {
  const [retriedAfterError, setRetriedAfterError] = useState(false);
  const [unplayable, setUnplayable] = useState(false);
  const [missingComponent, setMissingComponent] = useState(false);
  return {
    unplayable,
    missingComponent,
    onVideoError: (failure: PlaybackFailure) => {
      if (failure.missingComponent) {
        setMissingComponent(true);
        setUnplayable(true);
      } else if (!retriedAfterError) {
        setRetriedAfterError(true);
        resolveAgain();
      } else {
        setUnplayable(true);
      }
    },
    clearErrors: () => {
      setRetriedAfterError(false);
      setUnplayable(false);
      setMissingComponent(false);
    },
  };
}
