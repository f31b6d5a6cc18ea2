import { useRef, useState, type SyntheticEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { watchPath } from '../../adapters/common';
import { getLibrary } from '../../library';
import { COMMON_VIDEO_TYPE, resumePosition } from './playback';
import { useControlsAfterFirstFrame } from './useControlsAfterFirstFrame';
import { usePlayerKeys } from './usePlayerKeys';
import { useProgressSaving } from './useProgressSaving';
import { useStallWatch } from './useStallWatch';
import { useVideoAddress } from './useVideoAddress';

export interface PlaybackFailure {
  /** The system lacks the decoder for the file, so trying again cannot help. */
  missingComponent: boolean;
  /** It stopped moving on while meant to play. */
  stalled?: boolean;
  /** Where it was, in seconds. */
  position: number;
}

interface VideoPlayerProps {
  /** Null while the address is still being resolved: the element waits for it, hidden. */
  url: string | null;
  /** The address the page waits for, arriving before the page renders it; null when it is no direct video. */
  early?: Promise<string | null> | null;
  /** Key of the saved position. */
  episodeId: string;
  nextEpisodeId: string | null;
  previousEpisodeId?: string | null;
  /** Where to start, in seconds, over the saved position: the place another player reached. */
  startAt?: number;
  onError: (failure: PlaybackFailure) => void;
  /** What the end does in place of opening the next episode. */
  onEnded?: () => void;
}

/**
 * A page makes the element while the address resolves, so its load starts the moment the address
 * comes; its controls follow the first frame. That element takes the first address; a later one
 * gets a new element, so nothing of the old file lingers.
 */
export function VideoPlayer(props: VideoPlayerProps) {
  const [firstUrl, setFirstUrl] = useState(props.url);
  if (firstUrl === null && props.url !== null) setFirstUrl(props.url);
  const key = props.url === null || props.url === (firstUrl ?? props.url) ? 'first' : props.url;
  return <VideoElement key={key} {...props} />;
}

function lacksDecoder(video: HTMLVideoElement): boolean {
  return video.canPlayType(COMMON_VIDEO_TYPE) === '';
}

function VideoElement({
  url,
  early = null,
  episodeId,
  nextEpisodeId,
  previousEpisodeId = null,
  startAt = 0,
  onError,
  onEnded,
}: VideoPlayerProps) {
  const videoRef = useRef<HTMLVideoElement>(null);
  useVideoAddress(videoRef, url, early);
  const navigate = useNavigate();
  const controls = useControlsAfterFirstFrame();
  const progress = useProgressSaving(videoRef, episodeId);
  usePlayerKeys(videoRef, nextEpisodeId, previousEpisodeId);
  const stall = useStallWatch(() => {
    const video = videoRef.current;
    if (video) onError({ missingComponent: false, stalled: true, position: video.currentTime });
  });
  const moved = (event: SyntheticEvent<HTMLVideoElement>) => stall.moved(event.currentTarget);

  return (
    <video
      ref={videoRef}
      className="video-player"
      hidden={url === null}
      autoPlay
      playsInline
      preload="auto"
      onLoadStart={(event) => {
        controls.loadStarted(event.currentTarget);
        moved(event);
      }}
      onPlaying={(event) => {
        controls.playing(event.currentTarget);
        moved(event);
      }}
      onPlay={moved}
      onSeeking={stall.disarm}
      onSeeked={moved}
      onLoadedMetadata={(event) => {
        const video = event.currentTarget;
        // Without an H.264 decoder the file still "plays" as sound alone, with no error at all.
        if (video.videoWidth === 0 && lacksDecoder(video)) {
          stall.disarm();
          onError({ missingComponent: true, position: startAt });
          return;
        }
        const start = startAt > 0 ? startAt : resumePosition(getLibrary().progress[episodeId]);
        if (start > 0) video.currentTime = start;
      }}
      onTimeUpdate={(event) => {
        progress.saveIfDue(event.currentTarget);
        moved(event);
      }}
      onPause={(event) => {
        stall.disarm();
        controls.show(event.currentTarget);
        progress.save(event.currentTarget);
      }}
      onEnded={(event) => {
        stall.disarm();
        progress.save(event.currentTarget);
        if (onEnded) onEnded();
        else if (nextEpisodeId) navigate(watchPath(nextEpisodeId));
      }}
      onError={(event) => {
        stall.disarm();
        controls.show(event.currentTarget);
        const video = event.currentTarget;
        onError({ missingComponent: lacksDecoder(video), position: Math.max(video.currentTime, startAt) });
      }}
    />
  );
}
