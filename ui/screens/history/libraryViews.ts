// Rules shared by the history and favourites pages.

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** 75.9 → "1:15", 3725 → "1:02:05". */
export function clockTime(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const rest = twoDigits(whole % 60);
  return hours > 0 ? `${hours}:${twoDigits(minutes)}:${rest}` : `${minutes}:${rest}`;
}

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
