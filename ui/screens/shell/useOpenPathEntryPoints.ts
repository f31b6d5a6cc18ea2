import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { listenHostEvent } from '../../host/events';
import { isInAppPath } from './openPath';

declare global {
  interface Window {
    __snlOpenPath?: (path: unknown) => boolean;
  }
}

/** The two ways a host may ask for a page: the "open-path" event and `window.__snlOpenPath`. */
export function useOpenPathEntryPoints(): void {
  const navigate = useNavigate();

  useEffect(() => {
    const open = (path: unknown): boolean => {
      if (!isInAppPath(path)) return false;
      void navigate(path);
      return true;
    };
    window.__snlOpenPath = open;
    const unlisten = listenHostEvent('open-path', open);
    return () => {
      delete window.__snlOpenPath;
      unlisten();
    };
  }, [navigate]);
}
