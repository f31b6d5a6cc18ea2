import type { QueryClient } from '@tanstack/react-query';
import { episodeQuery, streamQuery } from '../../adapters/catalogue';
import { asPageFetch, prefetchPageQuery } from '../../components/pageQuery';
import { getLibrary } from '../../library';
import { chosenServer } from './watchRules';

/**
 * The data the watch page opens on: its episode, and the server the page will choose as soon as the
 * episode parses, not once the page shows it, so the stream is a round trip nearer its first frame.
 */
export function prefetchWatchPage(client: QueryClient, episodeId: string): void {
  client.fetchQuery(asPageFetch(client, episodeQuery(episodeId))).then(
    (episode) => {
      const chosen = chosenServer(episode, null, getLibrary().preferredQuality);
      if (chosen) prefetchPageQuery(client, streamQuery(chosen));
    },
    () => undefined,
  );
}
