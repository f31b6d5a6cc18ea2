// Ordering and blocking of a numbered episode or chapter list, apart from drawing it.

export interface GridEntry {
  id: string;
  title: string;
}

export const BLOCK_SIZE = 50;

/** Oldest first: the source's newest-first list reversed, sorted by number when every title has one. */
export function orderEntries<T extends GridEntry>(
  entries: readonly T[],
  numberOf: (title: string) => number | undefined,
): T[] {
  const reversed = [...entries].reverse();
  const numbers = reversed.map((entry) => numberOf(entry.title));
  if (numbers.some((number) => number === undefined)) return reversed;
  const order = reversed.map((entry, index) => ({ entry, number: numbers[index] ?? 0 }));
  // Array sort is stable, so equal numbers keep their reversed order.
  return order.sort((a, b) => a.number - b.number).map(({ entry }) => entry);
}

export interface Block<T> {
  label: string;
  entries: T[];
}

export function cutIntoBlocks<T extends GridEntry>(
  ordered: readonly T[],
  numberOf: (title: string) => number | undefined,
): Block<T>[] {
  const blocks: Block<T>[] = [];
  for (let start = 0; start < ordered.length; start += BLOCK_SIZE) {
    const entries = ordered.slice(start, start + BLOCK_SIZE);
    const first = entries[0];
    const last = entries[entries.length - 1];
    const from = (first && numberOf(first.title)) ?? start + 1;
    const to = (last && numberOf(last.title)) ?? start + entries.length;
    blocks.push({ label: from === to ? String(from) : `${from}–${to}`, entries });
  }
  return blocks;
}

/** The block to show before the user picks one: the one holding the current entry, else the newest. */
export function initialBlock(blocks: readonly Block<GridEntry>[], currentId: string | null): number {
  const holding =
    currentId === null ? -1 : blocks.findIndex((block) => block.entries.some((entry) => entry.id === currentId));
  return holding >= 0 ? holding : Math.max(0, blocks.length - 1);
}

/** The entries from the first up to and including the given one, in the ordered list. */
export function entriesUpTo<T extends GridEntry>(ordered: readonly T[], id: string): T[] {
  const index = ordered.findIndex((entry) => entry.id === id);
  return index < 0 ? [] : ordered.slice(0, index + 1);
}
