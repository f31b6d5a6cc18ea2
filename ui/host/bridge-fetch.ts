import { bytesFromBase64 } from './base64';
import type { BridgeCall } from './bridge';
import type { HostRequestInit } from './backend';
import { asRecord, field, isBoolean, isNumber, isString } from './narrow';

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

/**
 * HTTP through the host's client: the head arrives as one answer, the body is pulled piece by piece
 * as the page reads it, and an abort stops the exchange on the host too.
 */
export async function fetchThroughBridge(call: BridgeCall, url: string, init: HostRequestInit = {}): Promise<Response> {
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
  const finished = () => signal?.removeEventListener('abort', cancel);

  let head: Record<string, unknown>;
  try {
    head = asRecord(await untilAborted(call('http.head', { id }), signal), 'http.head');
  } catch (error) {
    finished();
    throw error;
  }
  const status = field(head, 'status', isNumber);
  const headers = headersOf(head.headers);

  let body: ReadableStream<Uint8Array> | null = null;
  if (NULL_BODY_STATUSES.has(status)) {
    finished();
    cancel();
  } else {
    body = new ReadableStream<Uint8Array>({
      async pull(controller) {
        try {
          const chunk = asRecord(await untilAborted(call('http.read', { id }), signal), 'http.read');
          if (field(chunk, 'done', isBoolean)) {
            finished();
            controller.close();
            return;
          }
          controller.enqueue(bytesFromBase64(field(chunk, 'data', isString)));
        } catch (error) {
          finished();
          controller.error(error);
        }
      },
      cancel() {
        finished();
        cancel();
      },
    });
  }
  const response = new Response(body, { status, headers });
  Object.defineProperty(response, 'url', { value: field(head, 'url', isString) });
  return response;
}
