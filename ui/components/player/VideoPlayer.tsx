import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { watchPath } from '../../adapters/common';
import { getLibrary, saveProgress } from '../../library';
import {
  COMMON_VIDEO_TYPE,
  SEEK_STEP_SECONDS,
  dueForSave,
  isTextEntry,
  playerKeyAction,
  resumePosition,
  type PlayerKeyAction,
} from './playback';
import { useControlsAfterFirstFrame } from './useControlsAfterFirstFrame';
import { keepVideoOrigin } from './videoOrigin';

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

/** Starts the element's load; the next page connects to this address's host ahead of its own. */
function giveAddress(video: HTMLVideoElement, address: string): void {
  video.src = address;
  keepVideoOrigin(address);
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

  // The address goes in once: setting it again, even unchanged, would start the load over.
  useLayoutEffect(() => {
    const video = videoRef.current;
    if (video && url !== null && video.getAttribute('src') !== url) giveAddress(video, url);
  }, [url]);

  // An address arriving early starts the load at once, not at the page's next commit.
  useEffect(() => {
    if (url !== null || early === null) return;
    let current = true;
    void early.then((address) => {
      const video = videoRef.current;
      if (!current || address === null || !video) return;
      video.hidden = false;
      giveAddress(video, address);
    });
    return () => {
      current = false;
    };
  }, [early, url]);
  const lastSavedAt = useRef<number | null>(null);
  const navigate = useNavigate();
  const controls = useControlsAfterFirstFrame();

  const save = (video: HTMLVideoElement) => {
    saveProgress(episodeId, video.currentTime, video.duration);
    lastSavedAt.current = Date.now();
  };

  // Leaving mid-episode keeps the place reached since the last periodic save.
  useEffect(() => {
    const video = videoRef.current;
    return () => {
      if (video && lastSavedAt.current !== null && video.currentTime > 0) {
        saveProgress(episodeId, video.currentTime, video.duration);
      }
    };
  }, [episodeId]);

  useEffect(() => {
    const act = (action: PlayerKeyAction, video: HTMLVideoElement) => {
      switch (action) {
        case 'toggle-play':
          if (video.paused) void video.play().catch(() => undefined);
          else video.pause();
          return;
        case 'back':
          video.currentTime = Math.max(0, video.currentTime - SEEK_STEP_SECONDS);
          return;
        case 'forward':
          video.currentTime = Math.min(video.duration || 0, video.currentTime + SEEK_STEP_SECONDS);
          return;
        case 'fullscreen':
          if (document.fullscreenElement) void document.exitFullscreen().catch(() => undefined);
          else void video.requestFullscreen().catch(() => undefined);
          return;
        case 'mute':
          video.muted = !video.muted;
          return;
        case 'next-episode':
          if (nextEpisodeId) navigate(watchPath(nextEpisodeId));
          return;
        case 'previous-episode':
          if (previousEpisodeId) navigate(watchPath(previousEpisodeId));
      }
    };
    const onKey = (event: KeyboardEvent) => {
      const video = videoRef.current;
      // An element still waiting for its address leaves the keys to the page.
      if (!video?.hasAttribute('src') || event.defaultPrevented || isTextEntry(event.target)) return;
      const action = playerKeyAction(event);
      if (action === null) return;
      // Also keeps Space from scrolling the page or pressing the focused button.
      event.preventDefault();
      act(action, video);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [navigate, nextEpisodeId, previousEpisodeId]);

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
      onTimeUpdate={(event) => {
        const video = event.currentTarget;
        if (dueForSave(Date.now(), lastSavedAt.current, video.currentTime)) save(video);
      }}
      onPause={(event) => {
        controls.show(event.currentTarget);
        save(event.currentTarget);
      }}
      onEnded={(event) => {
        save(event.currentTarget);
        if (nextEpisodeId) navigate(watchPath(nextEpisodeId));
      }}
      onError={(event) => {
        controls.show(event.currentTarget);
        onError({ missingComponent: lacksDecoder(event.currentTarget) });
      }}
    />
  );
}
