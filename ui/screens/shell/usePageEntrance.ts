import { useState } from 'react';
import { useLocation, useNavigationType } from 'react-router-dom';
import { firstPage, nextPage, swipeOf, type PageEntrance } from './transition';

/** The entrance class of the page on screen; chosen once per path change, none for the first page. */
export function usePageEntrance(): PageEntrance | null {
  const { pathname, state } = useLocation();
  const navigationType = useNavigationType();
  const [shown, setShown] = useState(() => firstPage(pathname));
  if (shown.path === pathname) return shown.entrance;
  const next = nextPage(shown, pathname, swipeOf(state), navigationType === 'POP');
  setShown(next);
  return next.entrance;
}
