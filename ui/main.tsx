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
import { shelfStore } from './library/shelves';
import { feedStore } from './library/feed';
import { listViewStore } from './components/title-list/listViews';
import { UpdateBanner } from './library/update';
import { App } from './screens/shell/App';
import { createAppRouter } from './screens/shell/appRouter';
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

/**
 * Settles once the frame drawn after this call is on screen: the engine starts the next frame only
 * after presenting the last one. At once in a hidden window, which draws none.
 */
function afterFirstFrameShown(): Promise<void> {
  if (document.hidden) return Promise.resolve();
  return new Promise((shown) => {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(shown, 0)));
    document.addEventListener('visibilitychange', () => shown(), { once: true });
  });
}

loadLibrary();
shelfStore.load();
listViewStore.load();
feedStore.load();
lockBrowserBehaviour(window);
const queryClient = createQueryCache();
// The last session's catalogue is on the first screen; each result is fetched again as pages use it,
// once that screen is shown. Until then no page or picture is asked of the sites and the catalogue
// is not written back, so none of that work delays it.
let firstScreenFrom: (shown: Promise<void>) => void = () => undefined;
const firstScreen = new Promise<void>((settle) => (firstScreenFrom = settle));
const kept = await keepCatalogue(queryClient, { writesFrom: firstScreen });
firstScreenFrom(kept ? afterFirstFrameShown() : Promise.resolve());
holdSourceRequests(firstScreen);
const router = await createAppRouter(queryClient, slots);

const root = document.getElementById('root');
if (root) {
  const reactRoot = createRoot(root);
  const draw = () =>
    reactRoot.render(
      <StrictMode>
        <App queryClient={queryClient} router={router} />
      </StrictMode>,
    );
  // Kept cards are drawn in one go, so the first frame already holds them; with nothing kept the
  // document finishes loading first.
  if (kept) flushSync(draw);
  else draw();
}
void firstScreen.then(() => {
  for (const task of startupTasks) void task(queryClient);
});
