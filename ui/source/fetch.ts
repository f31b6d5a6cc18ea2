import { currentHost } from '../host';
import { ApiError } from './api-error';
import {
  CONNECTION_TEXT,
  EMPTY_PAGE_TEXT,
  INVALID_FORM_ANSWER_TEXT,
  INVALID_JSON_TEXT,
  TIMEOUT_TEXT,
  errorStatusText,
} from './messages';
import { MAX_PAGE_BYTES, OversizedPageError, PAGE_NOT_FOUND_TEXT, boundedText } from './page-size';

export const SOURCE_USER_AGENT =
  'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/136.0.0.0 Safari/537.36';

/** Counted from the start of the request, body included. */
export const SOURCE_TIMEOUT_MS = 20_000;

export interface SourceFetchOptions {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
  signal?: AbortSignal;
}

interface RequestSignal {
  signal: AbortSignal;
  /** True once the time-out has fired, whether or not the caller also cancelled. */
  timedOut: () => boolean;
  /** Drops the timer and the caller's listener once the body has been read. */
  release: () => void;
}

/** One request's signal: fires on the caller's cancellation (with its reason) or at the time-out. */
function requestSignal(callerSignal: AbortSignal | undefined): RequestSignal {
  const controller = new AbortController();
  let expired = false;
  const timer = setTimeout(() => {
    expired = true;
    controller.abort(new DOMException('The source did not answer in time.', 'TimeoutError'));
  }, SOURCE_TIMEOUT_MS);
  const cancel = () => {
    clearTimeout(timer);
    controller.abort(callerSignal?.reason);
  };
  if (callerSignal?.aborted) cancel();
  else callerSignal?.addEventListener('abort', cancel, { once: true });
  return {
    signal: controller.signal,
    timedOut: () => expired,
    release: () => {
      clearTimeout(timer);
      callerSignal?.removeEventListener('abort', cancel);
    },
  };
}

let requestsOpen: Promise<unknown> = Promise.resolve();
let held = false;
const heldListeners = new Set<() => void>();

/**
 * Source requests made before `until` settles wait for it. A start that shows the last session's
 * catalogue holds them until it is painted, so the fresh pages never compete with that first frame.
 */
export function holdSourceRequests(until: Promise<unknown>): void {
  held = true;
  requestsOpen = until
    .catch(() => undefined)
    .then(() => {
      held = false;
      for (const listener of heldListeners) listener();
    });
}

/** True while source requests wait: pictures from the sites wait too. */
export function sourceRequestsHeld(): boolean {
  return held;
}

/** Calls `listener` when held source requests go out; returns the way to stop. */
export function onSourceRequestsReleased(listener: () => void): () => void {
  heldListeners.add(listener);
  return () => heldListeners.delete(listener);
}

interface Exchange {
  response: Response;
  release: () => void;
}

async function exchange(url: string, options: SourceFetchOptions): Promise<Exchange> {
  const { signal, timedOut, release } = requestSignal(options.signal);
  let response: Response;
  try {
    await requestsOpen;
    // A cancellation while held reaches the host as an aborted signal and fails at once.
    response = await currentHost().fetch(url, {
      method: options.method ?? 'GET',
      headers: { 'User-Agent': SOURCE_USER_AGENT, ...options.headers },
      body: options.body,
      signal,
    });
  } catch (failure) {
    release();
    if (options.signal?.aborted) throw failure;
    throw new ApiError(timedOut() ? TIMEOUT_TEXT : CONNECTION_TEXT);
  }
  if (response.status < 200 || response.status > 299) {
    release();
    // Nobody reads an error page; let the host stop receiving it.
    response.body?.cancel().catch(() => undefined);
    throw new ApiError(errorStatusText(response.status), response.status);
  }
  return { response, release };
}

/**
 * A request through the host with the app's user agent and time-out. The time-out stays
 * attached to the returned response, so a body still arriving at the limit is cut off.
 */
export async function sourceFetch(url: string, options: SourceFetchOptions = {}): Promise<Response> {
  return (await exchange(url, options)).response;
}

/** The body as `read` gives it, or the caller's cancellation, or `failureText` for any other failure. */
async function readBody<T>(
  { response, release }: Exchange,
  signal: AbortSignal | undefined,
  failureText: string,
  read: (response: Response) => Promise<T>,
): Promise<T> {
  try {
    return await read(response);
  } catch (failure) {
    if (signal?.aborted) throw failure;
    throw new ApiError(failureText);
  } finally {
    release();
  }
}

const wholeText = (response: Response) => response.text();

function parseJson(text: string, failureText: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    throw new ApiError(failureText);
  }
}

/** A page over the size bound is refused with the adapter's `notFoundText`, unread and unparsed. */
export async function fetchHtml(
  url: string,
  signal?: AbortSignal,
  notFoundText = PAGE_NOT_FOUND_TEXT,
): Promise<Document> {
  const answer = await exchange(url, { signal });
  const text = await readBody(answer, signal, TIMEOUT_TEXT, (response) => boundedText(response, MAX_PAGE_BYTES));
  if (text === null) throw new OversizedPageError(notFoundText, 404);
  if (text.trim() === '') throw new ApiError(EMPTY_PAGE_TEXT);
  // A parsed document runs no scripts; its links stay as written.
  return new DOMParser().parseFromString(text, 'text/html');
}

export async function fetchJson(
  url: string,
  headers: Record<string, string> = {},
  signal?: AbortSignal,
): Promise<unknown> {
  const text = await readBody(await exchange(url, { headers, signal }), signal, INVALID_JSON_TEXT, wholeText);
  return parseJson(text, INVALID_JSON_TEXT);
}

function originOf(url: string): string {
  try {
    return new URL(url).origin;
  } catch {
    // The host refuses such an address anyway; say so the same way.
    throw new ApiError(CONNECTION_TEXT);
  }
}

/** Posts URL-encoded fields (in the given order) and reads the JSON answer. */
export async function postForm(
  url: string,
  fields: ReadonlyArray<readonly [string, string]> | Record<string, string>,
  referrer: string,
  signal?: AbortSignal,
): Promise<unknown> {
  const body = new URLSearchParams(Array.isArray(fields) ? [...fields] : Object.entries(fields)).toString();
  const answer = await exchange(url, {
    method: 'POST',
    body,
    signal,
    headers: {
      'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8',
      Origin: originOf(url),
      Referer: referrer,
    },
  });
  return parseJson(await readBody(answer, signal, INVALID_FORM_ANSWER_TEXT, wholeText), INVALID_FORM_ANSWER_TEXT);
}
