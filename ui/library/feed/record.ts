import { fieldsOf, finiteNumber, nonEmptyString, own } from '../../host/narrow';
import type { Kind } from '../kinds';

/** One new episode or chapter of a favourite, as the release watcher found it. */
export interface FeedEntry {
  readonly kind: Kind;
  readonly titleId: string;
  readonly title: string;
  /** The episode's or chapter's id: the watch page or the reader opens it. */
  readonly unitId: string;
  readonly unitTitle: string;
  readonly foundAt: number;
  /** "Tandai sudah dilihat": kept hidden, so the watcher's next look does not bring it back. */
  readonly seen: boolean;
}

export interface FeedRecord {
  readonly version: 1;
  /** Newest first. */
  readonly entries: readonly FeedEntry[];
}

export function emptyFeed(): FeedRecord {
  return { version: 1, entries: [] };
}

function entryOf(value: unknown): FeedEntry | null {
  const fields = fieldsOf(value);
  if (!fields) return null;
  const [kind, titleId, title, unitId, unitTitle, foundAt, seen] = [
    'kind',
    'titleId',
    'title',
    'unitId',
    'unitTitle',
    'foundAt',
    'seen',
  ].map((name) => own(fields, name));
  if (kind !== 'anime' && kind !== 'manga') return null;
  if (!nonEmptyString(titleId) || !nonEmptyString(title) || !nonEmptyString(unitId)) return null;
  if (!finiteNumber(foundAt)) return null;
  return {
    kind,
    titleId,
    title,
    unitId,
    unitTitle: nonEmptyString(unitTitle) ? unitTitle : unitId,
    foundAt,
    seen: seen === true,
  };
}

/** Outside input: null unless version 1; entries that cannot be shown are dropped. */
export function sanitizeFeed(value: unknown): FeedRecord | null {
  const fields = fieldsOf(value);
  if (!fields || own(fields, 'version') !== 1) return null;
  const list = own(fields, 'entries');
  const entries = (Array.isArray(list) ? list : []).map(entryOf).filter((entry) => entry !== null);
  return { version: 1, entries };
}
