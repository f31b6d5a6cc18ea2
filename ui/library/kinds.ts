import type { AnimeFavorite, Library, MangaFavorite } from './types';

// Anime and manga favourites behave alike and differ only in where the library keeps them and in
// their field names. Each kind names those once; every favourite operation is written once, over
// a neutral view of a favourite.

export const FAVORITE_FIELDS = {
  anime: { list: 'favorites', id: 'animeId', seen: 'seenEpisodeCount', notified: 'notifiedEpisodeCount' },
  manga: { list: 'mangaFavorites', id: 'mangaId', seen: 'seenChapterCount', notified: 'notifiedChapterCount' },
} as const;

export type Kind = keyof typeof FAVORITE_FIELDS;

export interface FavoriteView {
  id: string;
  title: string;
  posterUrl: string | null;
  addedAt: number;
  seen: number | null;
  notified: number | null;
}

type Stored = AnimeFavorite | MangaFavorite;

export function viewOf(kind: Kind, favorite: Stored): FavoriteView {
  const names = FAVORITE_FIELDS[kind];
  const fields = favorite as unknown as Readonly<Record<string, unknown>>;
  return {
    id: fields[names.id] as string,
    title: favorite.title,
    posterUrl: favorite.posterUrl,
    addedAt: favorite.addedAt,
    seen: fields[names.seen] as number | null,
    notified: fields[names.notified] as number | null,
  };
}

/** The stored record of a view, its fields in the library's order. */
export function storedOf(kind: Kind, view: FavoriteView): Stored {
  const names = FAVORITE_FIELDS[kind];
  return {
    [names.id]: view.id,
    title: view.title,
    posterUrl: view.posterUrl,
    addedAt: view.addedAt,
    [names.seen]: view.seen,
    [names.notified]: view.notified,
  } as unknown as Stored;
}

export function favoritesOf(library: Library, kind: Kind): FavoriteView[] {
  return library[FAVORITE_FIELDS[kind].list].map((favorite) => viewOf(kind, favorite));
}

export function withFavorites(library: Library, kind: Kind, favorites: readonly FavoriteView[]): Library {
  return { ...library, [FAVORITE_FIELDS[kind].list]: favorites.map((view) => storedOf(kind, view)) };
}
