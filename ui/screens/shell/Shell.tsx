import { useRef, type ReactNode } from 'react';
import { Outlet, useLocation } from 'react-router-dom';
import { BottomBar } from './BottomBar';
import { PullToRefresh } from './PullToRefresh';
import { ShellKeys } from './ShellKeys';
import { SideNav } from './SideNav';
import { TopBar } from './TopBar';
import { NARROW_QUERY, useMediaQuery } from './useMediaQuery';
import { useHistoryKeys } from './useHistoryKeys';
import { useOpenPathEntryPoints } from './useOpenPathEntryPoints';
import { usePageEntrance } from './usePageEntrance';
import { useHeadingFocus } from './useHeadingFocus';
import { useScrollMemory } from './useScrollMemory';
import { useSwipeNavigation } from './useSwipeNavigation';
import '../../components/components.css';
import './shell.css';

/** What other parts of the interface draw inside the shell. */
export interface ShellSlots {
  /** The update banner, between the top bar and the main area. */
  banner?: ReactNode;
  /** The new-release badge at the favourites item of both navigations. */
  favoritesBadge?: ReactNode;
  /** Parts that live as long as the shell and draw nothing themselves, such as the release watcher. */
  services?: ReactNode;
}

function MainArea() {
  const { pathname } = useLocation();
  const areaRef = useRef<HTMLElement>(null);
  const entrance = usePageEntrance();
  useScrollMemory(areaRef);
  useSwipeNavigation(areaRef);
  useHeadingFocus(areaRef);
  return (
    <main ref={areaRef} className="shell-main">
      <PullToRefresh areaRef={areaRef} />
      {/* A new container per path, so every page starts with fresh state. */}
      <div key={pathname} className={entrance ? `page-container ${entrance}` : 'page-container'}>
        <Outlet />
      </div>
    </main>
  );
}

export function Shell({ banner, favoritesBadge, services }: ShellSlots) {
  const narrow = useMediaQuery(NARROW_QUERY);
  useOpenPathEntryPoints();
  useHistoryKeys();
  return (
    <div className="shell">
      {services}
      <ShellKeys />
      {!narrow && <SideNav favoritesBadge={favoritesBadge} />}
      <div className="shell-column">
        {narrow && <TopBar />}
        <div className="banner-place">{banner}</div>
        <MainArea />
        {narrow && <BottomBar favoritesBadge={favoritesBadge} />}
      </div>
    </div>
  );
}
