import {
  EMPTY_HEALTH,
  type FailureKind,
  type Outcome,
  type SourceHealth,
  readHealth,
  recordOutcome,
} from './health-rules';
import { SOURCE_KEYS, type SourceKey, sourceBase } from './registry';
import { KITSU_API_BASE } from './settings';

/** Every outside service whose health is kept: the registry's sources and Kitsu. */
export type HealthKey = SourceKey | 'kitsu';

export const HEALTH_SOURCES: ReadonlyArray<{ key: HealthKey; name: string }> = [
  { key: 'otakudesu', name: 'Otakudesu' },
  { key: 'oploverz', name: 'Oploverz' },
  { key: 'komiku', name: 'Komiku' },
  { key: 'komikuApi', name: 'Komiku (daftar)' },
  { key: 'kitsu', name: 'Kitsu' },
];

export type HealthRecords = Readonly<Partial<Record<HealthKey, SourceHealth>>>;

const STORAGE_KEY = 'nontaru:source-health';
/** Outcomes come in bursts (a page starts several requests): one write per burst. */
const WRITE_DELAY_MS = 5_000;

function originOf(url: string): string | null {
  try {
    return new URL(url).origin;
  } catch {
    return null;
  }
}

/** The source an address belongs to, by the registry's current bases. */
export function healthKeyOf(url: string): HealthKey | null {
  const origin = originOf(url);
  if (origin === null) return null;
  const key = SOURCE_KEYS.find((source) => sourceBase(source) === origin);
  if (key) return key;
  return origin === originOf(KITSU_API_BASE) ? 'kitsu' : null;
}

function storedRecords(): HealthRecords {
  try {
    const stored = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? '{}') as unknown;
    const records: Partial<Record<HealthKey, SourceHealth>> = {};
    for (const { key } of HEALTH_SOURCES) {
      const health = readHealth((stored as Record<string, unknown> | null)?.[key]);
      if (health) records[key] = health;
    }
    return records;
  } catch {
    return {};
  }
}

let records: HealthRecords | null = null;
let writeTimer: ReturnType<typeof setTimeout> | null = null;
const listeners = new Set<() => void>();

/** The records of this window, starting from the last window's. */
export function sourceHealth(): HealthRecords {
  records ??= storedRecords();
  return records;
}

function writeRecords(): void {
  if (writeTimer !== null) clearTimeout(writeTimer);
  writeTimer = null;
  try {
    localStorage.setItem(STORAGE_KEY, JSON.stringify(sourceHealth()));
  } catch {
    // The record is a hint; a refused write costs nothing but the next start's first view.
  }
}

function scheduleWrite(): void {
  if (writeTimer !== null) return;
  writeTimer = setTimeout(writeRecords, WRITE_DELAY_MS);
}

if (typeof window !== 'undefined') window.addEventListener('pagehide', () => writeTimer !== null && writeRecords());

export function noteOutcome(key: HealthKey, outcome: Outcome, now = Date.now()): void {
  const current = sourceHealth();
  records = { ...current, [key]: recordOutcome(current[key] ?? EMPTY_HEALTH, outcome, now) };
  scheduleWrite();
  for (const listener of listeners) listener();
}

export function subscribeSourceHealth(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Which source and kind an error the source layer raised came from, for the page that shows it.
const failures = new WeakMap<object, { key: HealthKey | null; kind: FailureKind }>();

/** Tags `error` as a failure of the source at `url`, records it, and returns it for throwing. */
export function sourceFailure<E extends object>(error: E, url: string, kind: FailureKind): E {
  const key = healthKeyOf(url);
  failures.set(error, { key, kind });
  if (key) noteOutcome(key, { kind });
  return error;
}

function failureOf(error: unknown) {
  return typeof error === 'object' && error !== null ? failures.get(error) : undefined;
}

export function failureSourceOf(error: unknown): HealthKey | null {
  return failureOf(error)?.key ?? null;
}

export function failureKindOf(error: unknown): FailureKind | null {
  return failureOf(error)?.kind ?? null;
}
