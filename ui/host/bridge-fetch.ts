import type { BridgeCall } from './bridge';
import type { HostRequestInit } from './backend';
import { asRecord, field, isNumber, isString } from './narrow';

// Statuses whose answer may carry no body; a Response refuses one.
const NULL_BODY_STATUSES = new Set([101, 103, 204, 205, 304]);

/** Rejects with the signal's reason as soon as it fires, whatever the host is doing. */
function untilAborted<T>(work: Promise<T>, signal: AbortSignal | undefined): Promise<T> {
  if (!signal) return work;
  return new Promise<T>((resolve, reject) => {
    const abort = () => reject(signal.reason);
    if (signal.aborted) return abort();
    signal.addEventListener('abort', abort, { once: true });
    work.then(resolve, reject).finally(() => signal.removeEventListener('abort', abort));
  });
}

function headersOf(list: unknown): Headers {
  const headers = new Headers();
  if (!Array.isArray(list)) return headers;
  for (const pair of list) {
    if (!Array.isArray(pair) || typeof pair[0] !== 'string' || typeof pair[1] !== 'string') continue;
    try {
      headers.append(pair[0], pair[1]);
    } catch {
      // a header a Response cannot hold (not a byte string) is left out
    }
  }
  return headers;
}

/** Opens the binary stream of a body the host serves on its own scheme. */
export type BodyOpener = (address: string, signal: AbortSignal | undefined) => Promise<ReadableStream<Uint8Array>>;

const openServedBody: BodyOpener = async (address, signal) => {
  const served = await fetch(address, { signal });
  if (!served.ok || !served.body) throw new Error('Isi jawaban tidak tersedia.');
  return served.body;
};

/** A body whose reading fails with `error`: the head arrived, the rest did not. */
function brokenBody(error: unknown): ReadableStream<Uint8Array> {
  return new ReadableStream({ start: (controller) => controller.error(error) });
}

/**
 * HTTP through the host's client. The head arrives through the bridge, then the whole body: as text
 * in one bridge answer when it is UTF-8 (what the sources send), else in binary from the host's own
 * scheme. The Response is built from the text itself, which its readers take back without decoding
 * it again. An abort stops the exchange on the host too.
 */
export async function fetchThroughBridge(
  call: BridgeCall,
  url: string,
  init: HostRequestInit = {},
  openBody: BodyOpener = openServedBody,
): Promise<Response> {
  const { signal } = init;
  signal?.throwIfAborted();
  const sent = asRecord(
    await untilAborted(
      call('http.send', { url, method: init.method ?? 'GET', headers: init.headers ?? {}, body: init.body ?? null }),
      signal,
    ),
    'http.send',
  );
  const id = field(sent, 'id', isNumber);
  const cancel = () => void call('http.cancel', { id }).catch(() => undefined);
  signal?.addEventListener('abort', cancel, { once: true });
  try {
    const head = asRecord(await untilAborted(call('http.head', { id }), signal), 'http.head');
    const status = field(head, 'status', isNumber);
    let body: BodyInit | null = null;
    if (NULL_BODY_STATUSES.has(status)) {
      cancel();
    } else {
      try {
        const answer = asRecord(await untilAborted(call('http.body', { id }), signal), 'http.body');
        // Binary: the host holds the whole body for a one-time address on its own scheme.
        body = isString(answer.text)
          ? answer.text
          : await untilAborted(openBody(field(answer, 'address', isString), signal), signal);
      } catch (error) {
        if (signal?.aborted) throw error;
        body = brokenBody(error);
      }
    }
    const response = new Response(body, { status, headers: headersOf(head.headers) });
    Object.defineProperty(response, 'url', { value: field(head, 'url', isString) });
    return response;
  } finally {
    signal?.removeEventListener('abort', cancel);
  }
}
