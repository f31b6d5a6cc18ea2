import { hearBridgePieces, type BridgeCall, type HearPieces } from './bridge';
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

/** Where a body's parts come from besides the answer to `http.body`. */
export interface BodySources {
  /** Pieces of a text body the host sends ahead of the answer. */
  hearPieces: HearPieces;
  /** The binary rest of a body that is not all text. */
  openBody: BodyOpener;
}

const bridgeSources: BodySources = { hearPieces: hearBridgePieces, openBody: openServedBody };

/** Gathers the pieces of one body as they come; `until(count)` resolves once the first `count` are in. */
function gatherPieces(hear: HearPieces, id: number) {
  const pieces: string[] = [];
  let have = 0;
  let wanted = Infinity;
  let complete = () => {};
  const all = new Promise<string[]>((resolve) => (complete = () => resolve(pieces)));
  const stop = hear(id, (seq, text) => {
    if (pieces[seq] === undefined) have += 1;
    pieces[seq] = text;
    if (have >= wanted) complete();
  });
  const until = (count: number) => {
    wanted = count;
    if (have >= wanted) complete();
    return all;
  };
  return { until, stop };
}

/** The text pieces encoded back to the bytes they came as, then the binary rest. */
function piecesThenRest(pieces: string[], rest: ReadableStream<Uint8Array>): ReadableStream<Uint8Array> {
  const encoder = new TextEncoder();
  const ahead = pieces.values();
  const reader = rest.getReader();
  return new ReadableStream({
    async pull(controller) {
      const piece = ahead.next();
      if (!piece.done) return controller.enqueue(encoder.encode(piece.value));
      const chunk = await reader.read();
      if (chunk.done) controller.close();
      else controller.enqueue(chunk.value);
    },
    cancel: (reason) => reader.cancel(reason),
  });
}

/**
 * The whole body: the text pieces sent ahead joined once with the answer's text, or (once the body
 * turned out not to be text) those pieces encoded back to their bytes followed by the binary rest.
 */
async function readBody(
  call: BridgeCall,
  id: number,
  signal: AbortSignal | undefined,
  sources: BodySources,
): Promise<BodyInit> {
  const gathered = gatherPieces(sources.hearPieces, id);
  try {
    const answer = asRecord(await untilAborted(call('http.body', { id }), signal), 'http.body');
    const pieces = await untilAborted(gathered.until(field(answer, 'pieces', isNumber)), signal);
    if (isString(answer.text)) {
      if (pieces.length === 0) return answer.text;
      pieces.push(answer.text);
      return pieces.join('');
    }
    // Binary: the host holds the rest for a one-time address on its own scheme.
    const rest = await untilAborted(sources.openBody(field(answer, 'address', isString), signal), signal);
    return pieces.length === 0 ? rest : piecesThenRest(pieces, rest);
  } finally {
    gathered.stop();
  }
}

/** A body whose reading fails with `error`: the head arrived, the rest did not. */
function brokenBody(error: unknown): ReadableStream<Uint8Array> {
  return new ReadableStream({ start: (controller) => controller.error(error) });
}

/**
 * HTTP through the host's client. The head arrives through the bridge, then the whole body: as text
 * through the bridge while it is UTF-8 (what the sources send), a large one in pieces as it
 * downloads; else in binary from the host's own scheme. The Response is built from the text itself,
 * which its readers take back without decoding it again. An abort stops the exchange on the host too.
 */
export async function fetchThroughBridge(
  call: BridgeCall,
  url: string,
  init: HostRequestInit = {},
  sources: BodySources = bridgeSources,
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
        body = await readBody(call, id, signal, sources);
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
