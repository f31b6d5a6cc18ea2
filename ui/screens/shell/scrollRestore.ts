export interface FrameScheduler {
  request(callback: () => void): number;
  cancel(handle: number): void;
}

export const animationFrames: FrameScheduler = {
  request: (callback) => requestAnimationFrame(callback),
  cancel: (handle) => cancelAnimationFrame(handle),
};

const MAX_TRIES = 60;

/**
 * Scrolls to `offset`, trying again on later frames while the content is still too short to
 * reach it. Returns the cancel operation for a pending try.
 */
export function restoreScroll(area: { scrollTop: number }, offset: number, frames: FrameScheduler): () => void {
  let tries = 0;
  let pending: number | null = null;
  const attempt = () => {
    pending = null;
    tries += 1;
    area.scrollTop = offset;
    if (Math.abs(area.scrollTop - offset) > 1 && tries < MAX_TRIES) pending = frames.request(attempt);
  };
  attempt();
  return () => {
    if (pending !== null) frames.cancel(pending);
  };
}

export type EntryScroll = { kind: 'restore'; offset: number } | { kind: 'top' } | { kind: 'keep' };

/** What a change of history entry does to the main area's offset. */
export function entryScroll(throughHistory: boolean, stored: number | undefined, pathChanged: boolean): EntryScroll {
  if (throughHistory && stored !== undefined) return { kind: 'restore', offset: stored };
  return pathChanged ? { kind: 'top' } : { kind: 'keep' };
}
