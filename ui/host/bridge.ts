// The page's end of the bridge. Calls go to the relay the host injects into this document (in a
// script world of its own) as messages the document posts to itself; the relay adds the launch key,
// which this world never sees, and posts the answer back, whose value is JSON text: data, never script.
// Host events arrive the same way, as a name and a JSON payload.

import { deliverHostEvent } from './events';

export type BridgeCall = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

interface Waiter {
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
}

const waiters = new Map<number, Waiter>();
let nextId = 1;
let listening = false;

function onMessage(event: MessageEvent): void {
  if (event.source !== window || event.origin !== location.origin) return;
  const message: unknown = event.data;
  if (typeof message !== 'object' || message === null) return;
  const { snlBridge, id, ok, value, error, name } = message as Record<string, unknown>;
  if (snlBridge === 'event' && typeof name === 'string' && typeof value === 'string') {
    deliverHostEvent(name, JSON.parse(value));
    return;
  }
  if (snlBridge !== 'reply' || typeof id !== 'number') return;
  const waiter = waiters.get(id);
  if (!waiter) return;
  waiters.delete(id);
  if (ok === true && typeof value === 'string') waiter.resolve(JSON.parse(value));
  else waiter.reject(new Error(typeof error === 'string' ? error : 'Host tidak menjawab.'));
}

/** Starts hearing the host's answers and events. */
export function listenToBridge(): void {
  if (listening) return;
  window.addEventListener('message', onMessage);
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

/** True inside the app window, where the host serves this document on its own scheme. */
export function bridgeAvailable(): boolean {
  return typeof location !== 'undefined' && location.protocol === 'app:';
}
