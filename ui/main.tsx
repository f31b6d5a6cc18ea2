import type { QueryClient } from '@tanstack/react-query';
import { StrictMode } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import './assets/fonts.css';
import './screens/shell/theme.css';
// Loaded first of all so the page has the host-backed Notification before any screen asks for it.
import './host';
import { loadLibrary, UnsavedLibraryAlert } from './library';
import { NewReleaseBadge, ReleaseWatcher } from './library/release';
import { UpdateBanner } from './library/update';
import { App } from './screens/shell/App';
import type { ShellSlots } from './screens/shell/Shell';
import { createQueryCache } from './screens/shell/queryCache';
import { lockBrowserBehaviour } from './screens/shell/startSteps';
import { holdSourceRequests, keepCatalogue, refreshSources } from './source';

// Work that starts with the interface and is never waited for.
const startupTasks: ((queryClient: QueryClient) => Promise<unknown>)[] = [refreshSources];

const slots: ShellSlots = {
  banner: (
    <>
      <UnsavedLibraryAlert />
      <UpdateBanner />
    </>
  ),
  favoritesBadge: <NewReleaseBadge />,
  services: <ReleaseWatcher />,
};

/** Settles once the frame after this call has been painted, or at once in a hidden window, which paints none. */
function afterNextPaint(): Promise<void> {
  if (document.hidden) return Promise.resolve();
  return new Promise((painted) => {
    requestAnimationFrame(() => setTimeout(painted, 0));
    document.addEventListener('visibilitychange', () => painted(), { once: true });
  });
}

loadLibrary();
lockBrowserBehaviour(window);
const queryClient = createQueryCache();
// The last session's catalogue is on the first screen; each result is fetched again as pages use it,
// once that screen is painted.
const kept = await keepCatalogue(queryClient);
const firstPaint = kept ? afterNextPaint() : Promise.resolve();
holdSourceRequests(firstPaint);

const root = document.getElementById('root');
if (root) {
  const reactRoot = createRoot(root);
  // Drawn in one go, so the first frame already holds the kept cards.
  flushSync(() =>
    reactRoot.render(
      <StrictMode>
        <App queryClient={queryClient} slots={slots} />
      </StrictMode>,
    ),
  );
}
void firstPaint.then(() => {
  for (const task of startupTasks) void task(queryClient);
});
