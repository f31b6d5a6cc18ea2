// Rules of the app's own video player, kept apart from the element so they can be checked alone.
import { keyAction, keyHint, type KeyPress, type KeyTable } from '../keys/keyTable';

export interface SavedPosition {
  position: number;
  duration: number;
}

const RESUME_AFTER_SECONDS = 10;
const RESUME_BEFORE_END_SECONDS = 30;
export const SAVE_EVERY_MS = 5000;
export const SEEK_STEP_SECONDS = 10;

/** Where playback starts: the saved position, unless it is near either end. */
export function resumePosition(saved: SavedPosition | undefined): number {
  if (!saved) return 0;
  const { position, duration } = saved;
  return position > RESUME_AFTER_SECONDS && duration - position > RESUME_BEFORE_END_SECONDS ? position : 0;
}

/** A time update saves when playing has begun and the last save is 5 s old (or there was none). */
export function dueForSave(now: number, lastSavedAt: number | null, position: number): boolean {
  return position > 0 && (lastSavedAt === null || now - lastSavedAt >= SAVE_EVERY_MS);
}

export type PlayerKeyAction =
  'toggle-play' | 'back' | 'forward' | 'fullscreen' | 'mute' | 'next-episode' | 'previous-episode';

export const PLAYER_KEYS: KeyTable<PlayerKeyAction> = [
  { keys: [' ', 'k'], shift: false, action: 'toggle-play', label: 'putar atau jeda' },
  { keys: ['ArrowLeft', 'j'], shift: false, action: 'back', label: `mundur ${SEEK_STEP_SECONDS} detik` },
  { keys: ['ArrowRight', 'l'], shift: false, action: 'forward', label: `maju ${SEEK_STEP_SECONDS} detik` },
  { keys: ['f'], shift: false, action: 'fullscreen', label: 'layar penuh' },
  { keys: ['m'], shift: false, action: 'mute', label: 'bisu' },
  { keys: ['n'], shift: true, action: 'next-episode', label: 'episode berikutnya' },
  { keys: ['p'], shift: true, action: 'previous-episode', label: 'episode sebelumnya' },
];

/** The player's action for a key press. */
export function playerKeyAction(press: KeyPress): PlayerKeyAction | null {
  return keyAction(PLAYER_KEYS, press);
}

export const PLAYER_KEY_HINT = keyHint(PLAYER_KEYS);

/** The codecs of the files the sources serve; "" from the element means no decoder for them. */
export const COMMON_VIDEO_TYPE = 'video/mp4; codecs="avc1.42E01E, mp4a.40.2"';

/** A chip's label: the host name without a leading "www.". */
export function hostLabel(address: string): string {
  try {
    return new URL(address).hostname.replace(/^www\./, '');
  } catch {
    return address;
  }
}
