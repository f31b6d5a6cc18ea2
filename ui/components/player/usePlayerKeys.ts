import { useEffect, type RefObject } from 'react';
import { useNavigate } from 'react-router-dom';
import { watchPath } from '../../adapters/common';
import { isInModal, isTextEntry } from '../keys/keyTable';
import { SEEK_STEP_SECONDS, playerKeyAction, type PlayerKeyAction } from './playback';

interface Neighbours {
  next: string | null;
  previous: string | null;
}

function act(action: PlayerKeyAction, video: HTMLVideoElement, neighbours: Neighbours, open: (id: string) => void) {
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
      if (neighbours.next) open(neighbours.next);
      return;
    case 'previous-episode':
      if (neighbours.previous) open(neighbours.previous);
  }
}

/** The player's keys, anywhere in the window but in a field, once the element has its address. */
export function usePlayerKeys(
  videoRef: RefObject<HTMLVideoElement | null>,
  nextEpisodeId: string | null,
  previousEpisodeId: string | null,
): void {
  const navigate = useNavigate();
  useEffect(() => {
    const neighbours = { next: nextEpisodeId, previous: previousEpisodeId };
    const open = (id: string) => navigate(watchPath(id));
    const onKey = (event: KeyboardEvent) => {
      const video = videoRef.current;
      // An element still waiting for its address leaves the keys to the page.
      if (!video?.hasAttribute('src') || event.defaultPrevented) return;
      if (isTextEntry(event.target) || isInModal(event.target)) return;
      const action = playerKeyAction(event);
      if (action === null) return;
      // Also keeps Space from scrolling the page or pressing the focused button.
      event.preventDefault();
      act(action, video, neighbours, open);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [videoRef, navigate, nextEpisodeId, previousEpisodeId]);
}
