import { useEffect, useRef, type RefObject } from 'react';
import { saveProgress } from '../../library';
import { dueForSave } from './playback';

/** Saves the video's place under `episodeId`: when asked, every 5 s while it plays, and on leaving. */
export function useProgressSaving(videoRef: RefObject<HTMLVideoElement | null>, episodeId: string) {
  const lastSavedAt = useRef<number | null>(null);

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
  }, [videoRef, episodeId]);

  return {
    save,
    saveIfDue: (video: HTMLVideoElement) => {
      if (dueForSave(Date.now(), lastSavedAt.current, video.currentTime)) save(video);
    },
  };
}
