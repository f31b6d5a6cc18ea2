import type { QueryClient, QueryKey } from '@tanstack/react-query';
import type { DataRouter } from 'react-router-dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { animeKeys, mangaKeys, oploverzKeys, type EpisodePage } from '../../adapters/catalogue';
import { createAppRouter } from './appRouter';
import { createQueryCache } from './queryCache';

let client: QueryClient;
let router: DataRouter | null = null;
afterEach(() => {
  router?.dispose();
  router = null;
  client.clear();
});

/** The router at `address` with nothing drawn yet. */
async function routerAt(address: string, seed: (client: QueryClient) => void = () => undefined) {
  window.history.replaceState(null, '', address);
  client = createQueryCache();
  seed(client);
  router = await createAppRouter(client);
  return router;
}

const started = (key: QueryKey) => client.getQueryState(key) !== undefined;

const episode = (extra: Partial<EpisodePage>): EpisodePage => ({
  id: 'ep-1',
  title: 'Episode 1',
  animeId: null,
  defaultStreamUrl: null,
  prevEpisodeId: null,
  nextEpisodeId: null,
  servers: [{ name: 'Mirror', quality: '480p', token: 'token-480' }],
  ...extra,
});

describe('the loaders', () => {
  it.each<[string, QueryKey]>([
    ['/anime/fate%2Fzero', animeKeys.detail('fate/zero')],
    ['/watch/ep-1', animeKeys.episode('ep-1')],
    ['/movie/suzume', oploverzKeys.movie('suzume')],
    ['/manga/one-piece', mangaKeys.detail('one-piece')],
    ['/read/one-piece-chapter-1', mangaKeys.chapter('one-piece-chapter-1')],
  ])('start the data of %s before its page draws', async (address, key) => {
    await routerAt(address);
    expect(started(key)).toBe(true);
  });

  it('start the server the watch page will choose as soon as its episode is known', async () => {
    await routerAt('/watch/ep-1', (seeded) => seeded.setQueryData(animeKeys.episode('ep-1'), episode({})));
    await vi.waitFor(() => expect(started(animeKeys.stream('token-480'))).toBe(true));
  });

  it('start no server for an episode with a player of its own', async () => {
    const own = episode({ defaultStreamUrl: 'https://player.example/ep-1' });
    await routerAt('/watch/ep-1', (seeded) => seeded.setQueryData(animeKeys.episode('ep-1'), own));
    // The chain runs on the seeded episode within the task.
    await new Promise((settled) => setTimeout(settled, 0));
    expect(client.getQueryCache().findAll({ queryKey: ['anime', 'stream'] })).toEqual([]);
  });

  it('start a page again when its path changes, not when only its query string does', async () => {
    const shown = await routerAt('/anime/one');
    client.clear();
    await shown.navigate('/anime/one?x=1');
    expect(started(animeKeys.detail('one'))).toBe(false);
    await shown.navigate('/anime/two');
    expect(started(animeKeys.detail('two'))).toBe(true);
  });
});
