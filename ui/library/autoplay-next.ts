import { useSyncExternalStore } from 'react';

/** Kept apart from the library record: a choice of this machine's player, not of the user's data. */
export const AUTOPLAY_NEXT_KEY = 'nontaru:autoplay-next';

const listeners = new Set<() => void>();

/** Whether the next episode opens by itself when a video ends; on unless turned off. */
export function autoplayNext(): boolean {
  try {
    return localStorage.getItem(AUTOPLAY_NEXT_KEY) !== 'off';
  } catch {
    return true;
  }
}

export function setAutoplayNext(on: boolean): void {
  try {
    localStorage.setItem(AUTOPLAY_NEXT_KEY, on ? 'on' : 'off');
  } catch {
    // Without storage the choice lasts as long as the page.
  }
  listeners.forEach((listener) => listener());
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useAutoplayNext(): boolean {
  return useSyncExternalStore(subscribe, autoplayNext);
}
