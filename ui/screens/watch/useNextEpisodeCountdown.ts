import { useCallback, useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { watchPath } from '../../adapters/common';

export const COUNTDOWN_SECONDS = 5;

/** The seconds left before the next episode opens, from the end of a video until "Batal". */
export function useCountdownSeconds() {
  const [seconds, setSeconds] = useState<number | null>(null);
  const tick = useCallback(() => setSeconds((left) => (left === null ? null : Math.max(0, left - 1))), []);
  return {
    seconds,
    start: () => setSeconds(COUNTDOWN_SECONDS),
    cancel: () => setSeconds(null),
    tick,
  };
}

/** Counts a shown countdown down a second at a time and opens its episode at zero. */
export function useCountdownRun(countdown: { seconds: number; episodeId: string } | null, tick: () => void) {
  const navigate = useNavigate();
  const seconds = countdown?.seconds ?? null;
  const episodeId = countdown?.episodeId ?? null;
  useEffect(() => {
    if (seconds === null || episodeId === null) return;
    if (seconds === 0) {
      navigate(watchPath(episodeId));
      return;
    }
    const timer = setTimeout(tick, 1000);
    return () => clearTimeout(timer);
  }, [seconds, episodeId, navigate, tick]);
}
