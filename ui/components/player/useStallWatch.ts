import { useEffect, useRef } from 'react';

/** How long a video meant to play may go without moving on before it counts as dead. */
export const STALL_MS = 10_000;

/**
 * A timer the video's own events keep re-arming while it is meant to play; when no event comes
 * for `STALL_MS`, `onStall` runs. A pause, a seek or the end disarm it.
 */
export function useStallWatch(onStall: () => void) {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const latest = useRef(onStall);
  useEffect(() => {
    latest.current = onStall;
  });
  const disarm = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => disarm, []);
  return {
    disarm,
    /** Starts the wait again, unless the video is paused by the user or seeking. */
    moved: (video: HTMLVideoElement) => {
      disarm();
      if (video.seeking || (video.paused && video.readyState >= HTMLMediaElement.HAVE_FUTURE_DATA)) return;
      timer.current = setTimeout(() => latest.current(), STALL_MS);
    },
  };
}
