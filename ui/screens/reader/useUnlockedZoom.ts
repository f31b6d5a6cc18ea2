import { useEffect } from 'react';
import { LOCKED_VIEWPORT, VIEWPORT, setViewport } from '../shell/startSteps';

/** Pinch zoom is allowed while the reader is shown, and locked again when it goes. */
export function useUnlockedZoom(): void {
  useEffect(() => {
    setViewport(document, VIEWPORT);
    return () => setViewport(document, LOCKED_VIEWPORT);
  }, []);
}
