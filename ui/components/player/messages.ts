/** Shown when the system has no decoder for the file, so a user on a bare install knows what to add. */
export const MISSING_COMPONENT_TEXT =
  'Sistem ini belum punya komponen pemutar video (GStreamer: gstreamer1.0-libav, plugins-good, plugins-bad).';

/** In the dark box while a player page loads. */
export const PLAYER_LOADING_TEXT = 'Memuat pemutar…';
