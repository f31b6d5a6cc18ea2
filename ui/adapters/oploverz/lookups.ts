import { fetchHtml, sourceBase } from '../../source';
import { baseTitle, normalizeTitle } from '../kitsu';
import { searchAnime } from '../otakudesu/catalogue';
import type { AnimeListItem } from '../otakudesu/records';
import { parseEpisodeList } from './pages';
import { movieListItem } from './parsers';
import type { FallbackEpisode, OploverzItem } from './records';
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
  const episodes = parseEpisodeList(await fetchHtml(match.url, signal), base);
  const episode = episodes.find((ref) => ref.number === episodeNumber);
  if (!episode) return null;
  const streams = readStreams(await fetchHtml(episode.url, signal), base);
  if (streams.length === 0) return null;
  return { title: `${match.title} Episode ${episodeNumber}`, streams };
}

/** Without the second source's cards when its search fails; a cancellation still passes. */
async function cardsOrNone(text: string, signal?: AbortSignal): Promise<OploverzItem[]> {
  try {
    return await searchTitles(text, signal);
  } catch (failure) {
    if (signal?.aborted) throw failure;
    return [];
  }
}

/** Other seasons and films of the same series: the anime source's first, then the second source's movies. */
export async function findRelatedTitles(
  animeTitle: string,
  animeId: string,
  signal?: AbortSignal,
): Promise<AnimeListItem[]> {
  const series = baseTitle(animeTitle);
  const key = normalizeTitle(series);
  if (key.length < 3) return [];
  const [anime, cards] = await Promise.all([searchAnime(series, signal), cardsOrNone(series, signal)]);
  const related = anime.filter((item) => item.id !== animeId && normalizeTitle(item.title).includes(key));
  const animeTitles = new Set(related.map((item) => normalizeTitle(item.title)));
  const movies = cards.filter((card) => {
    const title = normalizeTitle(card.title);
    return card.type === 'Movie' && title.includes(key) && !animeTitles.has(title);
  });
  return [...related, ...movies.map(movieListItem)];
}
