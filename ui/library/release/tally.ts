/** One watched favourite: its id and the count the user last saw (null until a first count is known). */
export interface Watched {
  id: string;
  seen: number | null;
}

export interface Tally {
  /** Id → episodes (chapters) beyond the seen count; only positive counts. */
  newCounts: ReadonlyMap<string, number>;
  /** Favourites that get their first count silently, as id and count. */
  firstCounts: readonly (readonly [string, number])[];
}

/** Compares the current counts (of the favourites whose details are present) with the seen ones. */
export function tallyReleases(watched: readonly Watched[], currentCounts: ReadonlyMap<string, number>): Tally {
  const newCounts = new Map<string, number>();
  const firstCounts: [string, number][] = [];
  for (const { id, seen } of watched) {
    const count = currentCounts.get(id);
    if (count === undefined) continue;
    if (seen === null) firstCounts.push([id, count]);
    else if (count > seen) newCounts.set(id, count - seen);
  }
  return { newCounts, firstCounts };
}

/** The text that tells whether two drawings' first counts differ. */
export function firstCountsKey(firstCounts: Tally['firstCounts']): string {
  return firstCounts.map(([id, count]) => `${id}:${count}`).join(',');
}
