import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fetchAnimeDetail } from '../../adapters/otakudesu/anime';
import type { AnimeDetail } from '../../adapters/otakudesu/records';
import { sourceBase } from '../../source';
import { setSeenEpisodeCount, toggleFavorite } from '../anime';
import { toggleMangaFavorite } from '../manga';
import { installFakeHost } from '../../host/testing';
import { freshLibraryEachTest } from '../testing/store-probe';
import { ReleaseWatcher } from './ReleaseWatcher';
import { ANIME_POLL_INTERVAL } from './use-release-counts';

// The user agent is read once when the modules load, so it is faked before they are imported.
vi.hoisted(() => {
  Object.defineProperty(navigator, 'userAgent', {
    value: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36',
    configurable: true,
  });
});

vi.mock(import('../../adapters/otakudesu/anime'), async (original) => ({
  ...(await original()),
  fetchAnimeDetail: vi.fn(),
}));

freshLibraryEachTest();

let calls: unknown[];

beforeEach(() => {
  vi.useFakeTimers();
  vi.mocked(fetchAnimeDetail).mockReset();
  vi.mocked(fetchAnimeDetail).mockResolvedValue({ episodes: [{ id: 'e-2' }, { id: 'e-1' }] } as unknown as AnimeDetail);
  calls = [];
  installFakeHost({
    notificationPermission: async () => (calls.push('permission?'), 'default'),
    requestNotificationPermission: async () => (calls.push('request'), 'granted'),
    invoke: async (command, args) => {
      calls.push([command, args['json'] === undefined ? args : JSON.parse(String(args['json']))]);
      return null;
    },
  });
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

async function settle(ms = 0) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
  await act(() => vi.advanceTimersByTimeAsync(10));
}

function watchList(favorites: object[], mangaFavorites: object[] = []) {
  const list = { baseUrl: sourceBase('otakudesu'), favorites, komikuBaseUrl: sourceBase('komiku'), mangaFavorites };
  return ['save_watchlist', list];
}

describe('release watcher on a mobile host', () => {
  it('hands the watch list over at start and whenever favourites or seen counts change, and never notifies', async () => {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    render(
      <QueryClientProvider client={client}>
        <ReleaseWatcher />
      </QueryClientProvider>,
    );
    await settle();
    expect(calls).toEqual([watchList([])]);

    calls = [];
    act(() => toggleFavorite('oploverz:kimi-no-na-wa', 'Kimi no Na wa', null, null, null));
    await settle();
    expect(calls).toEqual(['permission?', 'request']);

    calls = [];
    act(() => toggleFavorite('a', 'A', null, 1, null));
    await settle();
    expect(calls).toEqual([watchList([{ animeId: 'a', title: 'A', seenEpisodeCount: 1 }])]);

    calls = [];
    act(() => setSeenEpisodeCount('a', 2));
    act(() => toggleMangaFavorite('m', 'M', null, null, null));
    await settle(ANIME_POLL_INTERVAL * 2);
    expect(calls).toEqual([
      watchList([{ animeId: 'a', title: 'A', seenEpisodeCount: 2 }]),
      watchList(
        [{ animeId: 'a', title: 'A', seenEpisodeCount: 2 }],
        [{ mangaId: 'm', title: 'M', seenChapterCount: null }],
      ),
    ]);
    expect(fetchAnimeDetail).toHaveBeenCalledTimes(1);

    calls = [];
    act(() => toggleFavorite('a', 'A', null, null, null));
    await settle();
    expect(calls).toEqual([watchList([], [{ mangaId: 'm', title: 'M', seenChapterCount: null }])]);
  });
});
