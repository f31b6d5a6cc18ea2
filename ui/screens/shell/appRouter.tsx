import type { QueryClient } from '@tanstack/react-query';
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

function pageRoute(route: PageRoute, client: QueryClient): RouteObject {
  const Page = route.page;
  const element = <Page />;
  const { prefetch } = route;
  const param = paramOf(route);
  const place = route.path === '' ? { index: true as const } : { path: route.path };
  if (!prefetch) return { ...place, element };
  return {
    ...place,
    element,
    // Returns at once: the page draws its placeholders while the data it started is on its way.
    loader: ({ params }) => {
      prefetch(client, param === null ? '' : (params[param] ?? ''));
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

/** The router of the document's address, ready to draw its first page in one go. */
export function createAppRouter(client: QueryClient, slots: ShellSlots = {}): Promise<DataRouter> {
  return initialized(createBrowserRouter(appRoutes(client, slots)));
}
