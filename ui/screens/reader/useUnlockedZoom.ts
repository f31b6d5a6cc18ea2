import { useLayoutEffect } from 'react';
import { LOCKED_VIEWPORT, VIEWPORT, setViewport } from '../shell/startSteps';

/**
 * Pinch zoom is allowed while the reader is shown, and locked again when it goes. A layout effect,
 * so the lock comes back in the same commit that removes the reader rather than frames later.
 */
export function useUnlockedZoom(): void {
  useLayoutEffect(() => {
    setViewport(document, VIEWPORT);
    return () => setViewport(document, LOCKED_VIEWPORT);
  }, []);
}
