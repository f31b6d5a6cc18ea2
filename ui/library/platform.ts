/** A mobile host; read once at start. This desktop host never is one, but the interface carries both ways. */
export const IS_ANDROID = /android/i.test(navigator.userAgent);
