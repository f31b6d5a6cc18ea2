import { hearBridgeBody, type BridgeCall, type HearBody, type HostBody } from './bridge';
import type { HostRequestInit } from './backend';
import { parseHead } from './http-head';
import { asRecord, field, isNumber } from './narrow';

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

/**
 * The whole body, taken as soon as it comes. The host hands it over ahead of its answer to
 * `http.body`, which only says it was delivered, or fails when the body broke off.
 */
async function readBody(
  call: BridgeCall,
  id: number,
  signal: AbortSignal | undefined,
  hearBody: HearBody,
): Promise<HostBody> {
  let stop = () => {};
  const heard = new Promise<HostBody>((resolve) => (stop = hearBody(id, resolve)));
  const answered = call('http.body', { id }).then((): never => {
    throw new Error('Isi jawaban tidak tersedia.');
  });
  try {
    return await untilAborted(Promise.race([heard, answered]), signal);
  } finally {
    stop();
  }
}

/** A body whose reading fails with `error`: the head arrived, the rest did not. */
function brokenBody(error: unknown): ReadableStream<Uint8Array> {
  return new ReadableStream({ start: (controller) => controller.error(error) });
}

/**
 * HTTP through the host's client. The head arrives through the bridge, then the whole body: its text
 * when it is UTF-8 (what the sources send), else its bytes. The Response is built from the text
 * itself, which its readers take back without decoding it again. An abort stops the exchange on the
 * host too.
 */
export async function fetchThroughBridge(
  call: BridgeCall,
  url: string,
  init: HostRequestInit = {},
  hearBody: HearBody = hearBridgeBody,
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
    const { status, headers, url: finalUrl } = parseHead(await untilAborted(call('http.head', { id }), signal));
    let body: BodyInit | null = null;
    if (NULL_BODY_STATUSES.has(status)) {
      cancel();
    } else {
      try {
        body = await readBody(call, id, signal, hearBody);
      } catch (error) {
        if (signal?.aborted) throw error;
        body = brokenBody(error);
      }
    }
    const response = new Response(body, { status, headers });
    Object.defineProperty(response, 'url', { value: finalUrl });
    return response;
  } finally {
    signal?.removeEventListener('abort', cancel);
  }
}
