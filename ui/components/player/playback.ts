// Rules of the app's own video player, kept apart from the element so they can be checked alone.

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

export interface KeyPress {
  key: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

/** The player's action for a key press; shortcuts of the system (with Control, Alt or Meta) are left alone. */
export function playerKeyAction(press: KeyPress): PlayerKeyAction | null {
  if (press.ctrlKey || press.altKey || press.metaKey) return null;
  const key = press.key.length === 1 ? press.key.toLowerCase() : press.key;
  if (press.shiftKey) {
    if (key === 'n') return 'next-episode';
    if (key === 'p') return 'previous-episode';
    return null;
  }
  switch (key) {
    case ' ':
    case 'k':
      return 'toggle-play';
    case 'ArrowLeft':
    case 'j':
      return 'back';
    case 'ArrowRight':
    case 'l':
      return 'forward';
    case 'f':
      return 'fullscreen';
    case 'm':
      return 'mute';
    default:
      return null;
  }
}

/** Keys typed into a field belong to the field. */
export function isTextEntry(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement)
    return true;
  if (!(target instanceof HTMLInputElement)) return false;
  return !['button', 'checkbox', 'radio', 'range', 'reset', 'submit', 'color', 'file', 'image'].includes(target.type);
}

export const PLAYER_KEY_HINT =
  'Spasi/K putar atau jeda · ←/→ atau J/L 10 detik · F layar penuh · M bisu · Shift+N/Shift+P episode berikutnya/sebelumnya';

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
