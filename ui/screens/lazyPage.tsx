import { lazy, type ComponentType } from 'react';

/** A page whose code is fetched on first use; until it is there, drawing it suspends. */
export type LazyPage = ComponentType & {
  /** Fetches the page's code once and settles when it is there; a failed fetch is tried again next time. */
  readonly load: () => Promise<ComponentType>;
};

/** The page `name` of the module `importModule` fetches, as in `lazyPage(() => import('./x/XPage'), 'XPage')`. */
export function lazyPage<Name extends string, Module extends Record<Name, ComponentType>>(
  importModule: () => Promise<Module>,
  name: Name,
): LazyPage {
  let loaded: ComponentType | null = null;
  let loading: Promise<ComponentType> | null = null;
  const untilLoaded = () => lazy(() => load().then((page) => ({ default: page })));
  // React keeps a lazy component's failure for good, so a failed fetch leaves a fresh one for the next try.
  let suspending = untilLoaded();
  const load = (): Promise<ComponentType> =>
    (loading ??= importModule().then(
      (module) => (loaded = module[name]),
      (error: unknown) => {
        loading = null;
        suspending = untilLoaded();
        throw error;
      },
    ));
  // Once the code is there the page draws in the same pass, with no placeholder frame in between.
  const Lazy = () => {
    const Page = loaded ?? suspending;
    return <Page />;
  };
  return Object.assign(Lazy, { load });
}

/** The page's code loader, or null for a page that comes with the first load. */
export function loaderOf(page: ComponentType | LazyPage): LazyPage['load'] | null {
  return 'load' in page ? page.load : null;
}

/** Fetches every page's code one after another, so a later click draws its page at once. */
export async function loadInTurn(pages: readonly (ComponentType | LazyPage)[]): Promise<void> {
  for (const page of pages) await loaderOf(page)?.().catch(() => undefined);
}
