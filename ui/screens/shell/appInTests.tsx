import { render } from '@testing-library/react';
import { App } from './App';
import { createQueryCache } from './queryCache';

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

/** The whole app started at an address, as the document's script starts it. */
export function startApp(address: string) {
  window.history.replaceState(null, '', address);
  return render(<App queryClient={createQueryCache()} />);
}
