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

/**
 * HTTP through the host's client: the head arrives through the bridge; the body streams in binary
 * from the host's own scheme as the page reads it, and the host then says whether it ended whole.
 * An abort stops the exchange on the host too.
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
    const address = field(head, 'body', isString);
    let reader: ReadableStreamDefaultReader<Uint8Array> | undefined;
    body = new ReadableStream<Uint8Array>({
      async pull(controller) {
        try {
          reader ??= (await untilAborted(openBody(address, signal), signal)).getReader();
          const piece = await untilAborted(reader.read(), signal);
          if (!piece.done) {
            controller.enqueue(piece.value);
            return;
          }
          // The stream's end alone cannot tell a whole body from a broken one; the host can.
          await untilAborted(call('http.finish', { id }), signal);
          finished();
          controller.close();
        } catch (error) {
          finished();
          controller.error(error);
        }
      },
      cancel() {
        finished();
        cancel();
        void reader?.cancel().catch(() => undefined);
      },
    });
  }
  const response = new Response(body, { status, headers });
  Object.defineProperty(response, 'url', { value: field(head, 'url', isString) });
  return response;
}
