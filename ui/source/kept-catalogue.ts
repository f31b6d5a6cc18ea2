import { createAsyncStoragePersister } from '@tanstack/query-async-storage-persister';
import {
  persistQueryClientRestore,
  persistQueryClientSubscribe,
  type PersistedClient,
} from '@tanstack/query-persist-client-core';
import type { Query, QueryClient } from '@tanstack/react-query';
import { member } from '../host/narrow';
import { SOURCE_KEYS, sourceBase, type SourceKey } from './registry';

/** Where the last session's catalogue waits for the next start. */
export const KEPT_CATALOGUE_KEY = 'nontaru:catalogue';

/** Query meta of a catalogue result that the next start shows at once, before it is fetched again. */
export const KEPT_ACROSS_STARTS = { keptAcrossStarts: true } as const;

const DAY_MS = 24 * 60 * 60 * 1000;

/**
 * The kept catalogue's size in characters. The library shares local storage with it, so it stays
 * small next to the engine's few-megabyte quota, and the library may drop it whenever it needs room.
 */
export const KEPT_CATALOGUE_MAX_CHARS = 1_000_000;

/** What the kept catalogue is valid for: results of another version or from another source base are never shown. */
export function catalogueBuster(
  version: string = __APP_VERSION__,
  bases: Readonly<Record<SourceKey, string>> = currentBases(),
): string {
  return JSON.stringify([version, ...SOURCE_KEYS.map((key) => bases[key])]);
}

function currentBases(): Record<SourceKey, string> {
  return Object.fromEntries(SOURCE_KEYS.map((key) => [key, sourceBase(key)])) as Record<SourceKey, string>;
}

/** Only whole, successful catalogue results: never an error, a half-fetched page or a private answer. */
function isKept(query: Query): boolean {
  return query.state.status === 'success' && query.meta?.keptAcrossStarts === true;
}

type KeptQuery = PersistedClient['clientState']['queries'][number];

/** A retry in flight leaves its failure on a successful query; that failure stays behind. */
function withoutFailure(query: KeptQuery): KeptQuery {
  return { ...query, state: { ...query.state, fetchFailureCount: 0, fetchFailureReason: null, error: null } };
}

/**
 * The kept catalogue as text of at most `maxChars` characters: results younger than a day, the
 * newest first, the oldest left out when they would not fit.
 */
export function serializeCatalogue(client: PersistedClient, maxChars = KEPT_CATALOGUE_MAX_CHARS): string {
  const dayAgo = client.timestamp - DAY_MS;
  const newestFirst = client.clientState.queries
    .filter((query) => query.state.dataUpdatedAt > dayAgo)
    .sort((a, b) => b.state.dataUpdatedAt - a.state.dataUpdatedAt);
  const head = `{"buster":${JSON.stringify(client.buster)},"timestamp":${client.timestamp},"clientState":{"mutations":[],"queries":[`;
  const tail = ']}}';
  const parts: string[] = [];
  let length = head.length + tail.length;
  for (const query of newestFirst) {
    const part = JSON.stringify(withoutFailure(query));
    if (length + part.length + 1 > maxChars) continue;
    parts.push(part);
    length += part.length + 1;
  }
  return head + parts.join(',') + tail;
}

/** Stored text is outside input: only successful results with a key come back. */
function deserializeCatalogue(text: string): PersistedClient {
  let stored: unknown = null;
  try {
    stored = JSON.parse(text);
  } catch {
    // Unreadable: it fails the version check below and is dropped.
  }
  const queries = member(member(stored, 'clientState'), 'queries');
  return {
    buster: String(member(stored, 'buster')),
    timestamp: Number(member(stored, 'timestamp')),
    clientState: {
      mutations: [],
      queries: (Array.isArray(queries) ? (queries as unknown[]) : []).filter(
        (query): query is KeptQuery =>
          Array.isArray(member(query, 'queryKey')) && member(member(query, 'state'), 'status') === 'success',
      ),
    },
  };
}

export function dropKeptCatalogue(storage: Storage = localStorage): void {
  try {
    storage.removeItem(KEPT_CATALOGUE_KEY);
  } catch {
    // Nothing to free.
  }
}

export interface KeepCatalogueOptions {
  storage?: Storage;
  buster?: string;
  /** Milliseconds between two writes while results keep arriving. */
  throttleMs?: number;
  /**
   * Writing starts once this settles. Until the fresh results are fetched nothing new can be kept,
   * and each change meanwhile would copy out the whole catalogue during the first screen.
   */
  writesFrom?: Promise<unknown>;
}

/**
 * Puts the last session's catalogue into `queryClient`, marked stale so each result is fetched again
 * as soon as a page uses it, then keeps writing the catalogue as it changes. Never fails: an
 * unreadable, outdated or foreign record is dropped, and a write that storage refuses is given up
 * and frees what it held. True when some result came back.
 */
export async function keepCatalogue(queryClient: QueryClient, options: KeepCatalogueOptions = {}): Promise<boolean> {
  const storage = options.storage ?? localStorage;
  const buster = options.buster ?? catalogueBuster();
  const persister = createAsyncStoragePersister({
    storage,
    key: KEPT_CATALOGUE_KEY,
    throttleTime: options.throttleMs ?? 1000,
    serialize: (client) => serializeCatalogue(client),
    deserialize: deserializeCatalogue,
    retry: () => {
      dropKeptCatalogue(storage);
      return undefined;
    },
  });
  try {
    await persistQueryClientRestore({ queryClient, persister, buster, maxAge: DAY_MS });
  } catch {
    // Already dropped by the restore itself; the start goes on without it.
  }
  void queryClient.invalidateQueries({ refetchType: 'none' });
  const keepWriting = () =>
    persistQueryClientSubscribe({
      queryClient,
      persister,
      buster,
      dehydrateOptions: { shouldDehydrateQuery: isKept, shouldDehydrateMutation: () => false },
    });
  if (options.writesFrom) void options.writesFrom.catch(() => undefined).then(keepWriting);
  else keepWriting();
  return queryClient.getQueryCache().getAll().length > 0;
}
