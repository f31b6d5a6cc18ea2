// Rules of the history page.
import type { ListedTitle, TitleStatus } from '../../components/title-list/arrange';

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** 75.9 → "1:15", 3725 → "1:02:05". */
export function clockTime(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const rest = twoDigits(whole % 60);
  return hours > 0 ? `${hours}:${twoDigits(minutes)}:${rest}` : `${minutes}:${rest}`;
}

/** One history entry as the list arranges it. */
export interface ListedEntry<T> extends ListedTitle {
  readonly entry: T;
}

export interface EntryFacts {
  /** Favourite id → when it was added; titles that are no favourite have no date. */
  added: ReadonlyMap<string, number>;
  newCounts: ReadonlyMap<string, number>;
  statuses: ReadonlyMap<string, TitleStatus>;
}

/** The entries of one history tab, in library order, with what the list sorts and filters them by. */
export function listedEntries<T>(
  entries: readonly T[],
  describe: (entry: T) => { id: string; title: string; openedAt: number },
  facts: EntryFacts,
): ListedEntry<T>[] {
  return entries.map((entry) => {
    const { id, title, openedAt } = describe(entry);
    return {
      entry,
      title,
      openedAt,
      addedAt: facts.added.get(id) ?? null,
      newCount: facts.newCounts.get(id) ?? 0,
      status: facts.statuses.get(id) ?? null,
    };
  });
}
