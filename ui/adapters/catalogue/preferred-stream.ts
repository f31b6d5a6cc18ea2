import { chooseServer } from '../otakudesu';

/**
 * Which of the second source's players to start with: the one nearest the preferred quality, by
 * the same rule as the anime source's servers; the first when none names a quality.
 */
export function preferredStreamIndex(streams: readonly { quality: string }[], preferredQuality: number | null): number {
  const servers = streams.map((stream, index) => ({ name: '', quality: stream.quality, token: String(index) }));
  const chosen = chooseServer(servers, preferredQuality);
  return chosen === null ? 0 : Number(chosen.token);
}
