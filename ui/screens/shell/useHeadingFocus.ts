import { useEffect, useRef, type RefObject } from 'react';
import { useLocation } from 'react-router-dom';
import { isTextEntry } from '../../components/keys/keyTable';

/** Focus may go to the new page's heading unless the user is typing or already moved into the page. */
export function headingMayTakeFocus(active: Element | null, area: Element): boolean {
  return !isTextEntry(active) && !(active !== null && area.contains(active));
}

function focusHeading(heading: HTMLElement) {
  heading.tabIndex = -1;
  // The offset stays where the scroll memory put it.
  heading.focus({ preventScroll: true });
}

/**
 * After a move to another path (not at start, not for a new query string) focus goes to the page's
 * heading, so the next Tab starts in the page; a heading that comes with the page's data is awaited.
 */
export function useHeadingFocus(areaRef: RefObject<HTMLElement | null>): void {
  const { pathname } = useLocation();
  const firstPath = useRef(pathname);

  useEffect(() => {
    const area = areaRef.current;
    if (!area || firstPath.current === pathname) return undefined;
    firstPath.current = '';
    const tryHeading = () => {
      const heading = area.querySelector<HTMLElement>('h1');
      if (!heading) return false;
      if (headingMayTakeFocus(document.activeElement, area)) focusHeading(heading);
      return true;
    };
    if (tryHeading()) return undefined;
    const observer = new MutationObserver(() => {
      if (tryHeading()) observer.disconnect();
    });
    observer.observe(area, { childList: true, subtree: true });
    return () => observer.disconnect();
  }, [areaRef, pathname]);
}
