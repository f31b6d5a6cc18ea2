import type { QueryClient } from '@tanstack/react-query';
import { Suspense } from 'react';
import {
  createBrowserRouter,
  isRouteErrorResponse,
  Navigate,
  useLocation,
  useRouteError,
  type DataRouter,
  type RouteObject,
  type ShouldRevalidateFunction,
} from 'react-router-dom';
import { loaderOf } from '../lazyPage';
import { HOME_REDIRECTS, PAGE_ROUTES, paramOf, type PageRoute } from '../routes';
import { Shell, type ShellSlots } from './Shell';

function ToHomeWithQuery() {
  const { search } = useLocation();
  return <Navigate to={{ pathname: '/', search }} replace />;
}

/** An address no route matches draws nothing; any other failure goes on to the window's error boundary. */
export function RouteFailure() {
  const error = useRouteError();
  if (isRouteErrorResponse(error) && error.status === 404) return null;
  throw error;
}

// A page's data starts once per path, as the page itself is drawn anew once per path: a query
// string of its own (a list's page, a tab) is the page's business.
const oncePerPath: ShouldRevalidateFunction = ({ currentUrl, nextUrl }) => currentUrl.pathname !== nextUrl.pathname;

/** What the router keeps of a page's route: its code's loader, fetched before the app's first draw. */
interface PageHandle {
  readonly loadCode: (() => Promise<unknown>) | null;
}

function pageRoute(route: PageRoute, client: QueryClient): RouteObject {
  const { page: Page, placeholder: Placeholder, prefetch } = route;
  const loadCode = loaderOf(Page);
  const param = paramOf(route);
  const place = route.path === '' ? { index: true as const } : { path: route.path };
  const handle: PageHandle = { loadCode };
  if (!loadCode) return { ...place, handle, element: <Page /> };
  return {
    ...place,
    handle,
    element: (
      <Suspense fallback={Placeholder ? <Placeholder /> : null}>
        <Page />
      </Suspense>
    ),
    // Returns at once: the page's code and its data are fetched side by side while it draws its placeholders.
    loader: ({ params }) => {
      void loadCode().catch(() => undefined);
      prefetch?.(client, param === null ? '' : (params[param] ?? ''));
      return null;
    },
    shouldRevalidate: oncePerPath,
  };
}

function appRoutes(client: QueryClient, slots: ShellSlots): RouteObject[] {
  return [
    {
      element: <Shell {...slots} />,
      ErrorBoundary: RouteFailure,
      children: [
        ...PAGE_ROUTES.map((route) => pageRoute(route, client)),
        ...HOME_REDIRECTS.map((path) => ({ path, element: <ToHomeWithQuery /> })),
      ],
    },
  ];
}

/** Settles once the router has matched the document's address and started its page's data. */
function initialized(router: DataRouter): Promise<DataRouter> {
  if (router.state.initialized) return Promise.resolve(router);
  return new Promise((ready) => {
    const stop = router.subscribe((state) => {
      if (!state.initialized) return;
      stop();
      ready(router);
    });
  });
}

/** The code of the page the router shows; a failed fetch shows when the page draws. */
async function firstPageCode(router: DataRouter): Promise<DataRouter> {
  const loads = router.state.matches.map((match) => (match.route.handle as PageHandle | undefined)?.loadCode?.());
  await Promise.all(loads.map((load) => load?.catch(() => undefined)));
  return router;
}

/** The router of the document's address, ready to draw its first page in one go. */
export async function createAppRouter(client: QueryClient, slots: ShellSlots = {}): Promise<DataRouter> {
  return firstPageCode(await initialized(createBrowserRouter(appRoutes(client, slots))));
}
