// Page code: the host backend of a page served by the relay.
import type { HostBackend, HostRequestInit } from '../../ui/host';
import { scriptedBackend } from '../../ui/host/testing';
import { RELAY_PATH } from './relay-path';

/** Like the host's HTTP client: connection failures reject, an aborted signal rejects with its reason. */
async function relayFetch(url: string, init: HostRequestInit = {}): Promise<Response> {
  const answer = await fetch(RELAY_PATH, {
    method: 'POST',
    headers: {
      'x-relay-url': encodeURIComponent(url),
      'x-relay-method': init.method ?? 'GET',
      'x-relay-headers': encodeURIComponent(JSON.stringify(init.headers ?? {})),
    },
    body: init.body,
    signal: init.signal,
  });
  const refused = answer.headers.get('x-relay-error');
  if (refused !== null) throw new TypeError(decodeURIComponent(refused));
  const headers = JSON.parse(decodeURIComponent(answer.headers.get('x-relay-headers') ?? '%7B%7D')) as Record<
    string,
    string
  >;
  return new Response(answer.body, { status: Number(answer.headers.get('x-relay-status')), headers });
}

export function relayBackend(): HostBackend {
  return scriptedBackend({ fetch: relayFetch });
}
