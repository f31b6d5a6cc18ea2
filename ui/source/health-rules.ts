/** How a request to a source ended, as far as the source's health goes. */
export type FailureKind = 'connect' | 'certificate' | 'timeout' | 'status' | 'unreadable' | 'changed';

export type Outcome = { kind: 'answered'; ms: number } | { kind: FailureKind };

export interface SourceHealth {
  lastSuccess: number | null;
  lastFailure: { at: number; kind: FailureKind } | null;
  /** The first failure since the last success: how long the source has been failing. */
  failingSince: number | null;
  /** Answer times of the last requests, oldest first. */
  times: readonly number[];
}

export type HealthState = 'unknown' | 'normal' | 'slow' | 'down' | 'changed';

export const EMPTY_HEALTH: SourceHealth = { lastSuccess: null, lastFailure: null, failingSince: null, times: [] };

const RECENT_TIMES = 9;
/** A source whose median answer takes longer than this feels slow. */
export const SLOW_MEDIAN_MS = 5_000;

export function recordOutcome(health: SourceHealth, outcome: Outcome, now: number): SourceHealth {
  if (outcome.kind === 'answered') {
    return {
      lastSuccess: now,
      lastFailure: health.lastFailure,
      failingSince: null,
      times: [...health.times, outcome.ms].slice(-RECENT_TIMES),
    };
  }
  return {
    ...health,
    lastFailure: { at: now, kind: outcome.kind },
    failingSince: health.failingSince ?? now,
  };
}

export function medianTime(times: readonly number[]): number | null {
  if (times.length === 0) return null;
  const sorted = [...times].sort((a, b) => a - b);
  const upper = sorted[Math.floor(sorted.length / 2)] ?? 0;
  const lower = sorted[Math.ceil(sorted.length / 2) - 1] ?? 0;
  return (lower + upper) / 2;
}

export function healthState(health: SourceHealth): HealthState {
  const { lastSuccess, lastFailure } = health;
  // Of an answer and a failure in the same millisecond, the failure is the news.
  if (lastFailure && (lastSuccess === null || lastFailure.at >= lastSuccess)) {
    if (lastFailure.kind === 'changed') return 'changed';
    return lastFailure.kind === 'timeout' ? 'slow' : 'down';
  }
  if (lastSuccess === null) return 'unknown';
  return (medianTime(health.times) ?? 0) > SLOW_MEDIAN_MS ? 'slow' : 'normal';
}

/** A stored record, or nothing when it is not one. */
export function readHealth(value: unknown): SourceHealth | null {
  if (typeof value !== 'object' || value === null) return null;
  const record = value as Record<string, unknown>;
  const moment = (field: unknown) => (typeof field === 'number' && Number.isFinite(field) ? field : null);
  const failure = record.lastFailure as Record<string, unknown> | null | undefined;
  const failureAt = moment(failure?.at);
  const kind = failure?.kind;
  const times = Array.isArray(record.times) ? record.times.filter((time): time is number => moment(time) !== null) : [];
  return {
    lastSuccess: moment(record.lastSuccess),
    lastFailure: failureAt !== null && isFailureKind(kind) ? { at: failureAt, kind } : null,
    failingSince: moment(record.failingSince),
    times: times.slice(-RECENT_TIMES),
  };
}

const FAILURE_KINDS: readonly unknown[] = ['connect', 'certificate', 'timeout', 'status', 'unreadable', 'changed'];

function isFailureKind(value: unknown): value is FailureKind {
  return FAILURE_KINDS.includes(value);
}
