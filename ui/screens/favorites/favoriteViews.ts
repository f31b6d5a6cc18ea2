import type { ListedTitle, TitleStatus } from '../../components/title-list/arrange';
import type { FavoriteView } from '../../library/kinds';
import type { Shelf } from '../../library/shelves';

export interface FavoriteItem extends ListedTitle {
  readonly id: string;
  readonly posterUrl: string | null;
}

/** What the page knows of each favourite beside the favourite itself. */
export interface FavoriteFacts {
  /** Id → when the title was last watched or read. */
  opened: ReadonlyMap<string, number>;
  newCounts: ReadonlyMap<string, number>;
  statuses: ReadonlyMap<string, TitleStatus>;
}

/** The favourites of one shelf (every one for "Semua", null), in library order, as the list arranges them. */
export function favoriteItems(
  favorites: readonly FavoriteView[],
  shelfMembers: readonly string[] | null,
  facts: FavoriteFacts,
): FavoriteItem[] {
  const members = shelfMembers && new Set(shelfMembers);
  return favorites
    .filter((favorite) => !members || members.has(favorite.id))
    .map((favorite) => ({
      id: favorite.id,
      title: favorite.title,
      posterUrl: favorite.posterUrl,
      addedAt: favorite.addedAt,
      openedAt: facts.opened.get(favorite.id) ?? null,
      newCount: facts.newCounts.get(favorite.id) ?? 0,
      status: facts.statuses.get(favorite.id) ?? null,
    }));
}

/** The chosen shelf, or null ("Semua") when none is chosen or it was deleted meanwhile. */
export function chosenShelf(shelves: readonly Shelf[], id: string | null): Shelf | null {
  return shelves.find((shelf) => shelf.id === id) ?? null;
}

export function newBadge(id: string, counts: ReadonlyMap<string, number>): string | undefined {
  const count = counts.get(id);
  return count === undefined ? undefined : `+${count} baru`;
}
