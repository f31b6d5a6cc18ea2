import { useState } from 'react';
import { useLocation, useNavigationType } from 'react-router-dom';
import { pageEntrance, swipeOf, type PageEntrance } from './transition';

interface ShownPage {
  path: string;
  entrance: PageEntrance | null;
}

/** The entrance class of the page on screen; chosen once per path change, none for the first page. */
export function usePageEntrance(): PageEntrance | null {
  const { pathname, state } = useLocation();
  const navigationType = useNavigationType();
  const [shown, setShown] = useState<ShownPage>({ path: pathname, entrance: null });
  if (shown.path === pathname) return shown.entrance;
  const next: ShownPage = {
    path: pathname,
    entrance: pageEntrance({
      previousPath: shown.path,
      path: pathname,
      swipe: swipeOf(state),
      throughHistory: navigationType === 'POP',
    }),
  };
  setShown(next);
  return next.entrance;
}
