/** Favourites with the most new releases first; equal counts keep library order. */
export function byNewCount<T>(
  favorites: readonly T[],
  idOf: (favorite: T) => string,
  counts: ReadonlyMap<string, number>,
): T[] {
  const count = (favorite: T) => counts.get(idOf(favorite)) ?? 0;
  return [...favorites].sort((a, b) => count(b) - count(a));
}

export function newBadge(id: string, counts: ReadonlyMap<string, number>): string | undefined {
  const count = counts.get(id);
  return count === undefined ? undefined : `+${count} baru`;
}
