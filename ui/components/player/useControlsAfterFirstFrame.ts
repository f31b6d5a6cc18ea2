import { useEffect, useRef } from 'react';

/** Longest a video that was given its address and does not play goes without its controls. */
export const CONTROLS_AT_LATEST_MS = 1000;

interface Pending {
  timer?: ReturnType<typeof setTimeout>;
  frame?: number;
}

/**
 * The native controls come once the first frame is drawn. Making them costs the page's main thread
 * 20–35 ms, more than the rest of the watch page's first render; before the first frame they would
 * only hold it up, since the element's load and the next requests wait for that thread. A video that
 * pauses or fails first gets them at once, one that was given its address and does not play within
 * `CONTROLS_AT_LATEST_MS` then.
 */
export function useControlsAfterFirstFrame() {
  const pending = useRef<Pending>({});
  const clear = () => {
    clearTimeout(pending.current.timer);
    if (pending.current.frame !== undefined) cancelAnimationFrame(pending.current.frame);
    pending.current = {};
  };
  useEffect(() => clear, []);
  const show = (video: HTMLVideoElement) => {
    clear();
    video.controls = true;
  };
  return {
    show,
    loadStarted: (video: HTMLVideoElement) => {
      if (video.controls) return;
      clear();
      pending.current.timer = setTimeout(() => show(video), CONTROLS_AT_LATEST_MS);
    },
    // The frame after playing begins has the picture; the controls come in the task after it.
    playing: (video: HTMLVideoElement) => {
      if (video.controls) return;
      clear();
      pending.current.frame = requestAnimationFrame(() => {
        pending.current.timer = setTimeout(() => show(video), 0);
      });
    },
  };
}
