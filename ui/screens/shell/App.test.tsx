import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { deliverHostEvent } from '../../host/events';
import type { ReactElement } from 'react';
import { createMemoryRouter, RouterProvider } from 'react-router-dom';
import { keepRouter, standInLayout, startApp, stopApps } from './appInTests';
import { RouteFailure } from './appRouter';
import { ErrorBoundary } from './ErrorBoundary';

let narrow = false;
beforeEach(() => {
  narrow = false;
  standInLayout(() => narrow);
});
afterEach(stopApps);

const start = startApp;

const here = () => `${window.location.pathname}${window.location.search}`;
const container = () => document.querySelector('.page-container');

describe('route table', () => {
  it.each([
    ['/search?q=naruto', '/?q=naruto'],
    ['/discover', '/'],
  ])('%s is replaced by %s without a new history entry', async (address, expected) => {
    const entries = window.history.length;
    await start(address);
    await waitFor(() => expect(here()).toBe(expected));
    expect(window.history.length).toBe(entries);
    expect(screen.getByRole('heading', { name: 'Anime' })).toBeTruthy();
    // The redirect drew no page, so home is the first page and enters without animation.
    expect(container()?.className).toBe('page-container');
  });

  it.each(['/unknown', '/anime/x/extra', '/anime'])('%s draws nothing at all', async (address) => {
    const { container: root } = await start(address);
    expect(root.childElementCount).toBe(0);
  });

  it.each([
    ['/anime/x', 'Anime'],
    ['/watch/x-episode-1', 'Anime'],
    ['/read/x-chapter-1', 'Komik'],
    ['/settings', 'Pengaturan'],
  ])('on %s the side navigation marks %s', async (address, label) => {
    await start(address);
    const current = screen
      .getByRole('navigation', { name: 'Navigasi utama' })
      .querySelectorAll('[aria-current="page"]');
    expect([...current].map((link) => link.textContent)).toEqual([label]);
  });
});

describe('layouts', () => {
  it('draws the side navigation with the version in wide windows', async () => {
    await start('/');
    expect(screen.getAllByRole('navigation', { name: 'Navigasi utama' })).toHaveLength(1);
    expect(screen.getByText('Versi 0.4.0')).toBeTruthy();
    expect(screen.queryByRole('link', { name: 'Pengaturan' })?.closest('aside')).toBeTruthy();
  });

  it('draws the top and bottom bars in narrow windows; settings marks no bottom item', async () => {
    narrow = true;
    await start('/settings');
    expect(document.querySelector('aside')).toBeNull();
    const bottom = screen.getByRole('navigation', { name: 'Navigasi utama' });
    expect([...bottom.querySelectorAll('a')].map((link) => link.textContent)).toEqual([
      'Anime',
      'Komik',
      'Jadwal',
      'Riwayat',
      'Favorit',
    ]);
    expect(bottom.querySelector('[aria-current]')).toBeNull();
    expect(screen.getByRole('link', { name: 'Pengaturan' }).getAttribute('aria-current')).toBe('page');
  });

  it('fills the banner place and the favourites badge from the slots', async () => {
    await start('/', { banner: <p>Pembaruan aplikasi</p>, favoritesBadge: <span data-testid="badge">3</span> });
    expect(screen.getByText('Pembaruan aplikasi').parentElement?.className).toBe('banner-place');
    expect(screen.getByTestId('badge').closest('a')?.getAttribute('href')).toBe('/favorites');
  });
});

describe('host requests to open a path', () => {
  it('opens a valid path through __snlOpenPath and refuses others', async () => {
    await start('/');
    for (const invalid of ['//host/x', 'anime/x', '/anime/x?y=1', '/anime/%20']) {
      expect(window.__snlOpenPath?.(invalid)).toBe(false);
    }
    expect(here()).toBe('/');
    let answer: boolean | undefined;
    act(() => {
      answer = window.__snlOpenPath?.('/manga/one-piece');
    });
    expect(answer).toBe(true);
    // The detail page shows its placeholder while its source cannot answer here.
    await waitFor(() => expect(document.querySelector('.title-hero')).not.toBeNull());
    expect(here()).toBe('/manga/one-piece');
  });

  it('follows the "open-path" event, ignores bad payloads, and lets go of both on unmount', async () => {
    const { unmount } = await start('/');
    act(() => {
      deliverHostEvent('open-path', { path: '/manga' });
      deliverHostEvent('open-path', '/schedule?x=1');
    });
    expect(here()).toBe('/');
    act(() => deliverHostEvent('open-path', '/schedule'));
    await screen.findByRole('heading', { name: 'Jadwal rilis' });

    unmount();
    expect(window.__snlOpenPath).toBeUndefined();
    deliverHostEvent('open-path', '/history');
    expect(here()).toBe('/schedule');
  });
});

describe('page transitions', () => {
  it('fades between navigation pages, slides in from the right into details, from the left back', async () => {
    await start('/');
    expect(container()?.className).toBe('page-container');
    fireEvent.click(screen.getByRole('link', { name: 'Komik' }));
    await screen.findByRole('heading', { name: 'Komik' });
    expect(container()?.className).toBe('page-container page-fade');

    act(() => {
      window.__snlOpenPath?.('/manga/one-piece');
    });
    await waitFor(() => expect(document.querySelector('.title-hero')).not.toBeNull());
    expect(container()?.className).toBe('page-container page-from-right');

    act(() => window.history.back());
    await screen.findByRole('heading', { name: 'Komik' });
    expect(container()?.className).toBe('page-container page-from-left');
  });

  it('keeps the page and its entrance when only the query string changes', async () => {
    await start('/manga');
    act(() => {
      window.__snlOpenPath?.('/');
    });
    await screen.findByRole('heading', { name: 'Anime' });
    const page = container();
    expect(page?.className).toBe('page-container page-fade');
    act(() => {
      window.history.pushState(null, '', '/?q=naruto');
      window.dispatchEvent(new PopStateEvent('popstate'));
    });
    await waitFor(() => expect(here()).toBe('/?q=naruto'));
    expect(container()).toBe(page);
    expect(page?.className).toBe('page-container page-fade');
  });
});

describe('failure screen', () => {
  function Broken(): never {
    throw new Error('drawing failed');
  }

  /** React reports the caught error on the console; the test expects it. */
  function drawQuietly(element: ReactElement) {
    const quiet = console.error;
    console.error = () => undefined;
    try {
      render(element);
    } finally {
      console.error = quiet;
    }
  }

  it('replaces everything with the failure alert', () => {
    drawQuietly(
      <ErrorBoundary>
        <nav>Navigasi</nav>
        <Broken />
      </ErrorBoundary>,
    );
    const alert = screen.getByRole('alert');
    expect(alert.textContent).toContain('Terjadi kesalahan');
    expect(alert.textContent).toContain('Halaman ini gagal ditampilkan. Riwayat dan favoritmu tetap aman.');
    expect(screen.getByRole('button', { name: 'Kembali ke beranda' })).toBeTruthy();
    expect(screen.queryByText('Navigasi')).toBeNull();
  });

  it('is reached by a page failing inside the router', () => {
    const router = createMemoryRouter([{ path: '/', element: <Broken />, ErrorBoundary: RouteFailure }]);
    keepRouter(router);
    drawQuietly(
      <ErrorBoundary>
        <RouterProvider router={router} />
      </ErrorBoundary>,
    );
    expect(screen.getByRole('alert').textContent).toContain('Terjadi kesalahan');
  });
});
