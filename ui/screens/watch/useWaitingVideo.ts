import { useQueryClient } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { streamQuery, type StreamServer } from '../../adapters/catalogue';

/**
 * The direct-video element's key. The one made while the chosen server's stream resolved plays its
 * first answer; a stream resolved again after an error gets a fresh element even at the same address.
 */
export function usePlayerKey(token: string | null, updatedAt: number): string {
  const [first, setFirst] = useState({ token, updatedAt });
  const adopting = first.token !== token || first.updatedAt === 0;
  if (adopting && (first.token !== token || first.updatedAt !== updatedAt)) setFirst({ token, updatedAt });
  const firstAt = adopting ? updatedAt : first.updatedAt;
  return `${token}:${updatedAt === firstAt ? 'first' : updatedAt}`;
}

/** The chosen server's direct-video address the moment its stream resolves, ahead of the page's render. */
export function useEarlyVideoUrl(server: StreamServer | null): Promise<string | null> | null {
  const client = useQueryClient();
  return useMemo(
    () =>
      server === null
        ? null
        : client.fetchQuery(streamQuery(server)).then(
            (source) => (source.kind === 'video' ? source.url : null),
            () => null,
          ),
    [client, server],
  );
}
