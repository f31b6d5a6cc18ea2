import { baseTitle, normalizeTitle } from '../kitsu';
import type { AnimeListItem } from '../common/records';
import { searchAnime } from '../otakudesu';
import { movieListItem, searchTitles, type OploverzItem } from '../oploverz';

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
