import { fetchHtml, sourceBase } from '../../source';
import { normalizeTitle } from '../kitsu';
import { parseEpisodeList } from './pages';
import type { FallbackEpisode } from './records';
import { searchTitles } from './requests';
import { readStreams } from './streams';

/** The same episode on the second source, found by the anime's title; null when it is not there. */
export async function findFallbackEpisode(
  animeTitle: string,
  episodeNumber: number,
  signal?: AbortSignal,
): Promise<FallbackEpisode | null> {
  const wanted = normalizeTitle(animeTitle);
  const match = (await searchTitles(animeTitle, signal)).find((card) => normalizeTitle(card.title) === wanted);
  if (!match) return null;
  const base = sourceBase('oploverz');
  const episodes = parseEpisodeList(await fetchHtml(match.url, signal), base, match.url);
  const episode = episodes.find((ref) => ref.number === episodeNumber);
  if (!episode) return null;
  const streams = readStreams(await fetchHtml(episode.url, signal), base);
  if (streams.length === 0) return null;
  return { title: `${match.title} Episode ${episodeNumber}`, streams };
}
