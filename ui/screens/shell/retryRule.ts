import { isSizeRefusal } from '../../source';

const RETRIES = 3;

/** The library's three retries, but a page refused for its size would only come back as large. */
export function shouldRetry(failureCount: number, failure: unknown): boolean {
  return failureCount < RETRIES && !isSizeRefusal(failure);
}
