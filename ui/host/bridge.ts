// The page's end of the bridge. Calls go to the relay the host injects into this document (in a
// script world of its own) as messages the document posts to itself; the relay adds the launch key,
// which this world never sees. Answers and host events come back as two events back to back, each
// with a string as its detail: `snl-bridge` with the JSON head, then `snl-bridge-payload` with JSON
// text, or for a text answer the text itself, which is neither escaped nor parsed. Data, never script.
// A string passes between the worlds as it is, and the payload is never joined to its head, so a large
// answer is not copied on the way. A large text body comes in pieces ahead of its answer, each its own
// pair tagged with the exchange and the piece's place.

import { deliverHostEvent } from './events';

export type BridgeCall = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

/** Receives the pieces of one exchange's text body, each with its place (from 0). */
export type PieceListener = (seq: number, text: string) => void;
/** Starts hearing the pieces of exchange `id`; returns the stop. */
export type HearPieces = (id: number, listener: PieceListener) => () => void;

interface Waiter {
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
}

const waiters = new Map<number, Waiter>();
const pieceListeners = new Map<number, PieceListener>();
let nextId = 1;
let listening = false;
// The head whose payload comes next.
let head: unknown = null;

function detailOf(event: Event): unknown {
  return event instanceof CustomEvent ? event.detail : null;
}

function onHead(event: Event): void {
  const detail = detailOf(event);
  head = typeof detail === 'string' ? JSON.parse(detail) : null;
}

function onPayload(event: Event): void {
  const detail = detailOf(event);
  const heard = head;
  head = null;
  if (typeof detail !== 'string' || !Array.isArray(heard)) return;
  const [kind, idOrName, okOrSeq, form, pieces] = heard as unknown[];
  if (kind === 'event' && typeof idOrName === 'string') {
    deliverHostEvent(idOrName, JSON.parse(detail));
    return;
  }
  if (kind === 'piece' && typeof idOrName === 'number' && typeof okOrSeq === 'number') {
    pieceListeners.get(idOrName)?.(okOrSeq, detail);
    return;
  }
  if (kind !== 'reply' || typeof idOrName !== 'number') return;
  const waiter = waiters.get(idOrName);
  if (!waiter) return;
  waiters.delete(idOrName);
  const payload: unknown = form === 'text' ? { text: detail, pieces } : JSON.parse(detail);
  if (okOrSeq === true) waiter.resolve(payload);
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

export const hearBridgePieces: HearPieces = (id, listener) => {
  listenToBridge();
  pieceListeners.set(id, listener);
  return () => {
    pieceListeners.delete(id);
  };
};

/** True inside the app window, where the host serves this document on its own scheme. */
export function bridgeAvailable(): boolean {
  return typeof location !== 'undefined' && location.protocol === 'app:';
}
