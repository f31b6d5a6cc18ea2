/** Marks in order of first marking: adds the new ones in the given order, or removes every given one. */
export function markIds(marked: readonly string[], ids: readonly string[], on: boolean): string[] {
  if (!on) {
    const removed = new Set(ids);
    return marked.filter((id) => !removed.has(id));
  }
  return [...new Set([...marked, ...ids])];
}
