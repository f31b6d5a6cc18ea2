import { useEffect, useLayoutEffect, type RefObject } from 'react';
import { keepVideoOrigin } from './videoOrigin';

/** Starts the element's load; the next page connects to this address's host ahead of its own. */
function giveAddress(video: HTMLVideoElement, address: string): void {
  video.src = address;
  keepVideoOrigin(address);
}

/**
 * Gives the element its address: the page's `url`, or, while that is still null, the `early` one the
 * moment it arrives, without waiting for the page's next commit.
 */
export function useVideoAddress(
  videoRef: RefObject<HTMLVideoElement | null>,
  url: string | null,
  early: Promise<string | null> | null,
): void {
  // The address goes in once: setting it again, even unchanged, would start the load over.
  useLayoutEffect(() => {
    const video = videoRef.current;
    if (video && url !== null && video.getAttribute('src') !== url) giveAddress(video, url);
  }, [videoRef, url]);

  useEffect(() => {
    if (url !== null || early === null) return;
    let current = true;
    void early.then((address) => {
      const video = videoRef.current;
      if (!current || address === null || !video) return;
      video.hidden = false;
      giveAddress(video, address);
    });
    return () => {
      current = false;
    };
  }, [videoRef, early, url]);
}
