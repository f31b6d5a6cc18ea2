import { fieldsOf, finiteNumber, own } from '../host/narrow';
import { sanitizeLibrary } from './sanitize';
import type { Library } from './types';

/** A library record with the time it was committed, which tells the newer of two copies. */
export interface StampedLibrary {
  savedAt: number;
  library: Library;
}

export function stampedText(stamped: StampedLibrary): string {
  return JSON.stringify(stamped);
}

/** The copy's record, or null for no copy or one that cannot be read (outside input, narrowed). */
export function readStamped(text: string | null): StampedLibrary | null {
  if (text === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  const fields = fieldsOf(value);
  const library = fields && sanitizeLibrary(own(fields, 'library'));
  const savedAt = fields && own(fields, 'savedAt');
  if (!library || !finiteNumber(savedAt)) return null;
  return { savedAt, library };
}

/**
 * Writes one copy at a time, in order; a text given while one is on its way replaces any that waits,
 * so a burst of commits costs two writes. `settled` hears whether the newest text reached the disk.
 */
export function copyWriter(keep: (text: string) => Promise<void>, settled: (kept: boolean) => void) {
  let waiting: string | null = null;
  let writing = false;
  async function drain(): Promise<void> {
    writing = true;
    while (waiting !== null) {
      const text = waiting;
      waiting = null;
      const kept = await keep(text).then(
        () => true,
        () => false,
      );
      if (waiting === null) settled(kept);
    }
    writing = false;
  }
  return (text: string): void => {
    waiting = text;
    if (!writing) void drain();
  };
}
