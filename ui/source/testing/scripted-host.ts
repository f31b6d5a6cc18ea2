import type { HostBackend, HostRequestInit } from '../../host';
import { scriptedBackend } from '../../host/testing';

export interface RecordedRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: string | undefined;
  signal: AbortSignal | undefined;
}

/** Answers one request; may honour `request.signal` the way the host does. */
export type ScriptedAnswer = (request: RecordedRequest) => Promise<Response> | Response;

/**
 * A host whose HTTP client answers from a script and records every request. Like the real one,
 * it rejects with the signal's reason when the signal has fired or fires before the head.
 */
export function scriptedHost(answer: ScriptedAnswer): HostBackend & { requests: RecordedRequest[] } {
  const requests: RecordedRequest[] = [];
  return {
    ...scriptedBackend({}),
    requests,
    fetch(url: string, init: HostRequestInit = {}) {
      const request: RecordedRequest = {
        url,
        method: init.method ?? 'GET',
        headers: init.headers ?? {},
        body: init.body,
        signal: init.signal,
      };
      requests.push(request);
      const signal = init.signal;
      if (signal?.aborted) return Promise.reject(signal.reason);
      return new Promise<Response>((resolve, reject) => {
        signal?.addEventListener('abort', () => reject(signal.reason), { once: true });
        Promise.resolve()
          .then(() => answer(request))
          .then(resolve, reject);
      });
    },
  };
}

/** A body that sends `chunks` and then stays open, failing with the signal's reason on abort. */
export function streamingBody(chunks: string[], signal: AbortSignal | undefined): ReadableStream<Uint8Array> {
  const encoder = new TextEncoder();
  return new ReadableStream<Uint8Array>({
    start(controller) {
      for (const chunk of chunks) controller.enqueue(encoder.encode(chunk));
      signal?.addEventListener('abort', () => controller.error(signal.reason), { once: true });
    },
  });
}

/** A promise that never settles by itself: the answer of a server that stays silent. */
export function silence(): Promise<never> {
  return new Promise<never>(() => undefined);
}
