import { failureKindOf, isSizeRefusal } from '../../source';

const RETRIES = 3;

/**
 * The library's three retries, but not for a page refused for its size, which would only come back
 * as large, nor for a source that let a request run out its time: trying again would keep the page on
 * placeholders for a minute and more before it could say what is wrong.
 */
export function shouldRetry(failureCount: number, failure: unknown): boolean {
  return failureCount < RETRIES && !isSizeRefusal(failure) && failureKindOf(failure) !== 'timeout';
}
