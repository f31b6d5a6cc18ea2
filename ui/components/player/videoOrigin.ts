/** Where the origin of the last direct video waits for the next page that is about to play one. */
export const KEPT_VIDEO_ORIGIN_KEY = 'nontaru:video-origin';

const WARMING = 'data-video-origin';

/** The https origin of `address`, or null. */
function httpsOrigin(address: string): string | null {
  try {
    const url = new URL(address);
    return url.protocol === 'https:' ? url.origin : null;
  } catch {
    return null;
  }
}

/** Keeps the origin a video was given, for the next page to connect to ahead of its address. */
export function keepVideoOrigin(address: string): void {
  const origin = httpsOrigin(address);
  if (origin === null) return;
  try {
    localStorage.setItem(KEPT_VIDEO_ORIGIN_KEY, origin);
  } catch {
    // Without room the next page connects when it has the address, as it would with nothing kept.
  }
}

/**
 * Opens a connection to the kept video origin, as the address of the next video is still a few
 * round trips away and is most often served from there: its load then skips the connection and
 * the TLS handshake. A link of an earlier page is replaced, so that each page warms it again.
 */
export function warmVideoOrigin(doc: Document = document): void {
  let stored: string | null;
  try {
    stored = localStorage.getItem(KEPT_VIDEO_ORIGIN_KEY);
  } catch {
    return;
  }
  const origin = stored === null ? null : httpsOrigin(stored);
  // Stored text is outside input: only an origin exactly as kept is connected to.
  if (origin === null || origin !== stored) return;
  doc.head.querySelector(`link[${WARMING}]`)?.remove();
  const link = doc.createElement('link');
  link.rel = 'preconnect';
  link.href = origin;
  link.setAttribute(WARMING, '');
  doc.head.append(link);
}
