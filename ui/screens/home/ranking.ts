export interface Ranked<T> {
  item: T;
  score: number;
  rank: number;
}

export const RANKING_SIZE = 10;

/** The leading decimal number of a score text, or null. */
export function scoreValue(score: string | null | undefined): number | null {
  const match = /^\s*(\d+(?:[.,]\d+)?)/.exec(score ?? '');
  return match?.[1] ? Number(match[1].replace(',', '.')) : null;
}

/** Best-scored first; equal scores keep the list order; unscored items take no part. */
export function topScored<T>(items: readonly T[], scoreOf: (item: T) => number | null): Ranked<T>[] {
  return items
    .map((item) => ({ item, score: scoreOf(item) }))
    .filter((entry): entry is { item: T; score: number } => entry.score !== null)
    .sort((a, b) => b.score - a.score)
    .slice(0, RANKING_SIZE)
    .map((entry, index) => ({ ...entry, rank: index + 1 }));
}
