// The page's end of the bridge. Calls go to the relay the host injects into this document (in a
// script world of its own) as messages the document posts to itself; the relay adds the launch key,
// which this world never sees. Answers and host events come back as two events back to back:
// `snl-bridge` with the JSON head as its detail, then `snl-bridge-payload` with JSON text. Data, never
// script. A response body comes the same way ahead of its answer, tagged with its exchange: a text body
// as the string itself, which passes between the worlds as it is, any other as an ArrayBuffer.

import { deliverHostEvent } from './events';

export type BridgeCall = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

/** A response body as the host hands it over: its text, or its bytes when it is not text. */
export type HostBody = string | ArrayBuffer;
/** Receives the body of one exchange. */
export type BodyListener = (body: HostBody) => void;
/** Starts hearing the body of exchange `id`; returns the stop. */
export type HearBody = (id: number, listener: BodyListener) => () => void;

interface Waiter {
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
}

const waiters = new Map<number, Waiter>();
const bodyListeners = new Map<number, BodyListener>();
let nextId = 1;
let listening = false;
// The heads whose payloads are still to come, the latest last. The extension dispatches a body's pair
// from outside any script, so queued reactions run between its two events, and a reply the relay
// answers there comes as a whole pair nested inside the body's.
const heads: unknown[] = [];

function detailOf(event: Event): unknown {
  return event instanceof CustomEvent ? event.detail : null;
}

function onHead(event: Event): void {
  const detail = detailOf(event);
  heads.push(typeof detail === 'string' ? JSON.parse(detail) : null);
}

function onPayload(event: Event): void {
  const detail = detailOf(event);
  const heard = heads.pop();
  if (!Array.isArray(heard)) return;
  const [kind, idOrName, ok] = heard as unknown[];
  if (kind === 'body' && typeof idOrName === 'number') {
    if (typeof detail === 'string' || detail instanceof ArrayBuffer) bodyListeners.get(idOrName)?.(detail);
    return;
  }
  if (typeof detail !== 'string') return;
  if (kind === 'event' && typeof idOrName === 'string') {
    deliverHostEvent(idOrName, JSON.parse(detail));
    return;
  }
  if (kind !== 'reply' || typeof idOrName !== 'number') return;
  const waiter = waiters.get(idOrName);
  if (!waiter) return;
  waiters.delete(idOrName);
  const payload: unknown = JSON.parse(detail);
  if (ok === true) waiter.resolve(payload);
  else waiter.reject(new Error(typeof payload === 'string' ? payload : 'Host tidak menjawab.'));
}

/** Starts hearing the host's answers and events. */
export function listenToBridge(): void {
  if (listening) return;
  window.addEventListener('snl-bridge', onHead);
  window.addEventListener('snl-bridge-payload', onPayload);
  listening = true;
}

/** Sends one call to the host and resolves with its JSON answer. */
export const callBridge: BridgeCall = (command, args = {}) => {
  listenToBridge();
  const id = nextId++;
  return new Promise((resolve, reject) => {
    waiters.set(id, { resolve, reject });
    window.postMessage(JSON.stringify({ snlBridge: 'request', id, command, args }), location.origin);
  });
};

export const hearBridgeBody: HearBody = (id, listener) => {
  listenToBridge();
  bodyListeners.set(id, listener);
  return () => {
    bodyListeners.delete(id);
  };
};

/** True inside the app window, where the host serves this document on its own scheme. */
export function bridgeAvailable(): boolean {
  return typeof location !== 'undefined' && location.protocol === 'app:';
}
