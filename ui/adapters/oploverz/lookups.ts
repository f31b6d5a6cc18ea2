import { fetchHtml, sourceBase } from '../../source';
import { normalizeTitle } from '../kitsu';
import { parseCards, parseEpisodeRefs, readPlayerUrls } from './parsers';
import type { FallbackEpisode, OploverzItem } from './records';

/** The second source's search cards for a text. */
export async function searchCards(text: string, signal?: AbortSignal): Promise<OploverzItem[]> {
  const base = sourceBase('oploverz');
  return parseCards(await fetchHtml(`${base}/?s=${encodeURIComponent(text)}`, signal), base);
}

/** The same episode on the second source, found by the anime's title; null when it is not there. */
export async function findFallbackEpisode(
  animeTitle: string,
  episodeNumber: number,
  signal?: AbortSignal,
): Promise<FallbackEpisode | null> {
  const wanted = normalizeTitle(animeTitle);
  const match = (await searchCards(animeTitle, signal)).find((card) => normalizeTitle(card.title) === wanted);
  if (!match) return null;
  const base = sourceBase('oploverz');
  const episodes = parseEpisodeRefs(await fetchHtml(match.url, signal), base);
  const episode = episodes.find((ref) => ref.number === episodeNumber);
  if (!episode) return null;
  const streams = readPlayerUrls(await fetchHtml(episode.url, signal), base);
  if (streams.length === 0) return null;
  return { title: `${match.title} Episode ${episodeNumber}`, streams };
}
