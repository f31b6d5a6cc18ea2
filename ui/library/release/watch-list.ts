import { movieSlugOf } from '../../adapters/common';
import type { Library } from '../types';

/** What a background watcher outside the interface needs (mobile host only); compact JSON, members in order. */
export function watchListText(library: Library, animeBase: string, mangaBase: string): string {
  return JSON.stringify({
    baseUrl: animeBase,
    favorites: library.favorites
      .filter((favorite) => movieSlugOf(favorite.animeId) === null)
      .map(({ animeId, title, seenEpisodeCount }) => ({ animeId, title, seenEpisodeCount })),
    komikuBaseUrl: mangaBase,
    mangaFavorites: library.mangaFavorites.map(({ mangaId, title, seenChapterCount }) => ({
      mangaId,
      title,
      seenChapterCount,
    })),
  });
}
