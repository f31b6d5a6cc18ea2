import { useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { watchPath } from '../../adapters/common';
import { getLibrary } from '../../library';
import { COMMON_VIDEO_TYPE, resumePosition } from './playback';
import { useControlsAfterFirstFrame } from './useControlsAfterFirstFrame';
import { usePlayerKeys } from './usePlayerKeys';
import { useProgressSaving } from './useProgressSaving';
import { useVideoAddress } from './useVideoAddress';

export interface PlaybackFailure {
  /** The system lacks the decoder for the file, so trying again cannot help. */
  missingComponent: boolean;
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
  onError: (failure: PlaybackFailure) => void;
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
  onError,
}: VideoPlayerProps) {
  const videoRef = useRef<HTMLVideoElement>(null);
  useVideoAddress(videoRef, url, early);
  const navigate = useNavigate();
  const controls = useControlsAfterFirstFrame();
  const progress = useProgressSaving(videoRef, episodeId);
  usePlayerKeys(videoRef, nextEpisodeId, previousEpisodeId);

  return (
    <video
      ref={videoRef}
      className="video-player"
      hidden={url === null}
      autoPlay
      playsInline
      preload="auto"
      onLoadStart={(event) => controls.loadStarted(event.currentTarget)}
      onPlaying={(event) => controls.playing(event.currentTarget)}
      onLoadedMetadata={(event) => {
        const video = event.currentTarget;
        // Without an H.264 decoder the file still "plays" as sound alone, with no error at all.
        if (video.videoWidth === 0 && lacksDecoder(video)) {
          onError({ missingComponent: true });
          return;
        }
        const start = resumePosition(getLibrary().progress[episodeId]);
        if (start > 0) video.currentTime = start;
      }}
      onTimeUpdate={(event) => progress.saveIfDue(event.currentTarget)}
      onPause={(event) => {
        controls.show(event.currentTarget);
        progress.save(event.currentTarget);
      }}
      onEnded={(event) => {
        progress.save(event.currentTarget);
        if (nextEpisodeId) navigate(watchPath(nextEpisodeId));
      }}
      onError={(event) => {
        controls.show(event.currentTarget);
        onError({ missingComponent: lacksDecoder(event.currentTarget) });
      }}
    />
  );
}
