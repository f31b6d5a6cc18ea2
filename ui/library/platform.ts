/** A mobile host; read once at start. Only a mobile build asks, so the desktop bundle drops every mobile branch. */
export const IS_ANDROID = __MOBILE_BUILD__ && /android/i.test(navigator.userAgent);
