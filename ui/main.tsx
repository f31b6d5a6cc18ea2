import type { QueryClient } from '@tanstack/react-query';
import { StrictMode } from 'react';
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
import { keepCatalogue, refreshSources } from './source';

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

loadLibrary();
lockBrowserBehaviour(window);
const queryClient = createQueryCache();
// The last session's catalogue is on the first screen; each result is fetched again as pages use it.
await keepCatalogue(queryClient);
for (const task of startupTasks) void task(queryClient);

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(
    <StrictMode>
      <App queryClient={queryClient} slots={slots} />
    </StrictMode>,
  );
}
