import { favoritesOf, withFavorites, type FavoriteView, type Kind } from './kinds';
import { commitLibrary, getLibrary } from './store';

/** A favourite's id, title, poster and its seen and announced counts, as the operations take them. */
export type FavoriteArgs = [
  id: string,
  title: string,
  posterUrl: string | null,
  seen: number | null,
  notified: number | null,
];

function change(kind: Kind, update: (favorites: FavoriteView[]) => FavoriteView[] | null): void {
  const library = getLibrary();
  const next = update(favoritesOf(library, kind));
  if (next) commitLibrary(withFavorites(library, kind, next));
}

/** Adds the title at the front of its favourites, or removes it when it is there. */
export function toggleFavoriteOf(kind: Kind, ...[id, title, posterUrl, seen, notified]: FavoriteArgs): void {
  change(kind, (favorites) =>
    favorites.some((favorite) => favorite.id === id)
      ? favorites.filter((favorite) => favorite.id !== id)
      : [{ id, title, posterUrl, addedAt: Date.now(), seen, notified }, ...favorites],
  );
}

/** What the user has seen of a favourite; nothing is written when it is no favourite or unchanged. */
export function setSeenCountOf(kind: Kind, id: string, count: number): void {
  change(kind, (favorites) => {
    const first = favorites.find((favorite) => favorite.id === id);
    if (!first || first.seen === count) return null;
    return favorites.map((favorite) => (favorite.id === id ? { ...favorite, seen: count } : favorite));
  });
}

/** The totals already announced, by favourite id. */
export function setNotifiedCountsOf(kind: Kind, counts: ReadonlyMap<string, number>): void {
  change(kind, (favorites) =>
    favorites.map((favorite) => {
      const notified = counts.get(favorite.id);
      return notified === undefined ? favorite : { ...favorite, notified };
    }),
  );
}
