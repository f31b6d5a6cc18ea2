import { cleanup, render } from '@testing-library/react';
import type { DataRouter } from 'react-router-dom';
import { App } from './App';
import { createAppRouter } from './appRouter';
import { createQueryCache } from './queryCache';
import type { ShellSlots } from './Shell';

/** jsdom lays nothing out: it has no media queries and no resize observation of its own. */
export function standInLayout(narrow: () => boolean): void {
  window.matchMedia = (query: string) =>
    ({
      matches: query.includes('max-width: 767px') ? narrow() : query.includes('reduced-motion'),
      media: query,
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
    }) as unknown as MediaQueryList;
  window.ResizeObserver = class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
}

const routers: DataRouter[] = [];

/** Keeps a router a test made itself, so `stopApps` ends it with the others. */
export function keepRouter(router: DataRouter): void {
  routers.push(router);
}

/** The whole app started at an address, as the document's script starts it. */
export async function startApp(address: string, slots?: ShellSlots) {
  window.history.replaceState(null, '', address);
  const queryClient = createQueryCache();
  const router = await createAppRouter(queryClient, slots);
  keepRouter(router);
  return render(<App queryClient={queryClient} router={router} />);
}

/** After each test: the drawn app and its routers gone. */
export function stopApps(): void {
  cleanup();
  for (const router of routers.splice(0)) router.dispose();
}
