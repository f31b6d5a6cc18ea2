import { focusManager, QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fetchMangaDetail } from '../../adapters/komiku/manga';
import type { MangaDetail } from '../../adapters/komiku/records';
import { fetchAnimeDetail } from '../../adapters/otakudesu/anime';
import type { AnimeDetail } from '../../adapters/otakudesu/records';
import type { PermissionAnswer } from '../../host/backend';
import { noteOutcome } from '../../source/health';
import { setSeenEpisodeCount, toggleFavorite } from '../anime';
import { toggleMangaFavorite } from '../manga';
import { getLibrary } from '../store';
import { installFakeHost } from '../../host/testing';
import { freshLibraryEachTest } from '../testing/store-probe';
import { feedStore, shownEntries } from '../feed';
import { NewReleaseBadge } from './NewReleaseBadge';
import { ReleaseWatcher } from './ReleaseWatcher';
import { ANIME_POLL_INTERVAL } from './use-release-counts';

vi.mock(import('../../adapters/otakudesu/anime'), async (original) => ({
  ...(await original()),
  fetchAnimeDetail: vi.fn(),
}));
vi.mock(import('../../adapters/komiku/manga'), async (original) => ({
  ...(await original()),
  fetchMangaDetail: vi.fn(),
}));

/** The scripted sites: how many episodes (chapters) each title lists right now. */
const listed = new Map<string, number>();

function entries(id: string) {
  const count = listed.get(id);
  if (count === undefined) throw new Error(`no page for ${id}`);
  return Array.from({ length: count }, (_, index) => ({ id: `${id}-${count - index}`, title: `${count - index}` }));
}

freshLibraryEachTest();

let permission: PermissionAnswer;
let shown: unknown[];

beforeEach(() => {
  vi.useFakeTimers();
  listed.clear();
  vi.mocked(fetchAnimeDetail).mockClear();
  vi.mocked(fetchMangaDetail).mockClear();
  vi.mocked(fetchAnimeDetail).mockImplementation(async (id) => ({ episodes: entries(id) }) as unknown as AnimeDetail);
  vi.mocked(fetchMangaDetail).mockImplementation(async (id) => ({ chapters: entries(id) }) as unknown as MangaDetail);
  permission = 'granted';
  shown = [];
  installFakeHost({
    notificationPermission: async () => permission,
    requestNotificationPermission: async () => permission,
    notify: async (title, body, path) => {
      shown.push({ title, body, path });
    },
  });
});

afterEach(() => {
  cleanup();
  focusManager.setFocused(undefined);
  vi.useRealTimers();
});

async function settle(ms = 0) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
  await act(() => vi.advanceTimersByTimeAsync(10));
}

async function startWatcher() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <ReleaseWatcher />
      <NewReleaseBadge />
    </QueryClientProvider>,
  );
  await settle();
  return client;
}

function badge() {
  return screen.queryByLabelText(/favorit punya episode atau chapter baru$/)?.textContent ?? null;
}

describe('release watcher', () => {
  it('sets a first count silently and announces only later growth', async () => {
    listed.set('one-piece', 5);
    toggleFavorite('one-piece', 'One Piece', null, null, null);
    await startWatcher();
    expect(getLibrary().favorites[0]?.seenEpisodeCount).toBe(5);
    expect(shown).toEqual([]);
    expect(badge()).toBeNull();
  });

  it('announces two episodes found in one poll once, also while the window is hidden', async () => {
    listed.set('one-piece', 10);
    toggleFavorite('one-piece', 'One Piece', null, 10, null);
    await startWatcher();
    focusManager.setFocused(false);
    listed.set('one-piece', 12);
    await settle(ANIME_POLL_INTERVAL);
    expect(shown).toEqual([{ title: 'One Piece', body: '2 episode baru sudah rilis', path: '/anime/one-piece' }]);
    expect(getLibrary().favorites[0]?.notifiedEpisodeCount).toBe(12);
    expect(badge()).toBe('1');
    await settle(ANIME_POLL_INTERVAL);
    expect(shown).toHaveLength(1);
  });

  it('announces a manga with its manga path', async () => {
    listed.set('solo-leveling', 3);
    toggleMangaFavorite('solo-leveling', 'Solo Leveling', null, 2, null);
    await startWatcher();
    expect(shown).toEqual([
      { title: 'Solo Leveling', body: '1 chapter baru sudah rilis', path: '/manga/solo-leveling' },
    ]);
  });

  it('records a total as notified when permission is refused, and announces the next episode', async () => {
    permission = 'denied';
    listed.set('a', 11);
    toggleFavorite('a', 'A', null, 10, null);
    await startWatcher();
    expect(shown).toEqual([]);
    expect(getLibrary().favorites[0]?.notifiedEpisodeCount).toBe(11);
    permission = 'granted';
    await settle(ANIME_POLL_INTERVAL);
    expect(shown).toEqual([]);
    listed.set('a', 12);
    await settle(ANIME_POLL_INTERVAL);
    expect(shown).toEqual([{ title: 'A', body: '2 episode baru sudah rilis', path: '/anime/a' }]);
  });

  it('never fetches or counts a favourite movie', async () => {
    toggleFavorite('oploverz:kimi-no-na-wa', 'Kimi no Na wa', null, null, null);
    await startWatcher();
    await settle(ANIME_POLL_INTERVAL);
    expect(fetchAnimeDetail).not.toHaveBeenCalled();
    expect(getLibrary().favorites[0]?.seenEpisodeCount).toBeNull();
  });

  it('clears the badge when the detail page records the current count', async () => {
    listed.set('a', 10);
    listed.set('m', 4);
    toggleFavorite('a', 'A', null, 8, null);
    toggleMangaFavorite('m', 'M', null, 1, null);
    await startWatcher();
    expect(badge()).toBe('2');
    act(() => setSeenEpisodeCount('a', 10));
    expect(badge()).toBe('1');
  });

  it('keeps the last count of a favourite whose refetch fails', async () => {
    listed.set('a', 10);
    toggleFavorite('a', 'A', null, 9, 10);
    await startWatcher();
    expect(badge()).toBe('1');
    listed.delete('a');
    await settle(ANIME_POLL_INTERVAL);
    expect(badge()).toBe('1');
  });

  it.each(['connect', 'changed'] as const)(
    'announces and counts nothing from a site whose last request failed (%s) until it answers again',
    async (kind) => {
      // The health record lives as long as the module: these outcomes come after every earlier test's.
      const later = Date.now() + 365 * 86_400_000;
      listed.set('a', 10);
      toggleFavorite('a', 'A', null, 9, 9);
      act(() => noteOutcome('otakudesu', { kind }, later));
      await startWatcher();
      expect([shown, badge()]).toEqual([[], null]);
      act(() => noteOutcome('otakudesu', { kind: 'answered', ms: 100 }, later + 1));
      await settle();
      expect([shown, badge()]).toEqual([[{ title: 'A', body: '1 episode baru sudah rilis', path: '/anime/a' }], '1']);
    },
  );

  describe('the updates feed', () => {
    beforeEach(() => {
      localStorage.removeItem('nontaru:release-feed');
      feedStore.load();
    });
    const feed = () =>
      shownEntries(feedStore.get(), Date.now()).map((entry) => [
        entry.kind,
        entry.title,
        entry.unitId,
        entry.unitTitle,
      ]);

    it('records the episodes and chapters that were new when a count grew, newest first, each once', async () => {
      listed.set('one-piece', 10);
      listed.set('m', 3);
      toggleFavorite('one-piece', 'One Piece', null, 10, null);
      toggleMangaFavorite('m', 'M', null, 2, null);
      await startWatcher();
      expect(feed()).toEqual([['manga', 'M', 'm-3', '3']]);
      listed.set('one-piece', 12);
      await settle(ANIME_POLL_INTERVAL);
      expect(feed()).toEqual([
        ['anime', 'One Piece', 'one-piece-12', '12'],
        ['anime', 'One Piece', 'one-piece-11', '11'],
        ['manga', 'M', 'm-3', '3'],
      ]);
      listed.set('one-piece', 13);
      await settle(ANIME_POLL_INTERVAL);
      expect(feed().map(([, , id]) => id)).toEqual(['one-piece-13', 'one-piece-12', 'one-piece-11', 'm-3']);
    });

    it('records nothing for a first count, nor when the count stays', async () => {
      listed.set('a', 5);
      toggleFavorite('a', 'A', null, null, null);
      await startWatcher();
      await settle(ANIME_POLL_INTERVAL);
      expect(feed()).toEqual([]);
    });
  });
});
