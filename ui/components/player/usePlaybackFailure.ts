import { useState } from 'react';
import type { PlaybackFailure } from './VideoPlayer';

/** How a page's direct video has failed so far. */
export interface PlaybackState {
  unplayable: boolean;
  /** The system lacks the decoder for the file, so trying again cannot help. */
  missingComponent: boolean;
}

/**
 * What a page does when its direct video fails: the first time it asks for the stream again;
 * the next time, when it stalls, or when the system lacks the decoder, the video is unplayable.
 */
export function usePlaybackFailure(resolveAgain: () => void) {
  const [retriedAfterError, setRetriedAfterError] = useState(false);
  const [unplayable, setUnplayable] = useState(false);
  const [missingComponent, setMissingComponent] = useState(false);
  const playback: PlaybackState = { unplayable, missingComponent };
  return {
    playback,
    onVideoError: (failure: PlaybackFailure) => {
      if (failure.missingComponent) {
        setMissingComponent(true);
        setUnplayable(true);
      } else if (failure.stalled) {
        // The host answers but stops sending: asking for the same address again would stall again.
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
