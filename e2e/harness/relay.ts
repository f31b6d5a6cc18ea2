import type { IncomingMessage, ServerResponse } from 'node:http';
import { createServer, request as httpsRequest } from 'node:https';
import { listenOnLoopback, type Listening } from '../support/listen';
import { sendFile } from '../support/static-server';
import { testTls } from '../support/tls';
import { RELAY_PATH } from './relay-path';

// A page in Chromium cannot send the headers the host sends (Origin, Referer) nor read other
// origins. The relay does for the page what the host's HTTP client does for the app: the page
// posts the request here (same origin, HTTPS) and the relay performs it against the stand-ins,
// trusting only the test CA, streaming the answer back with its status and headers.

/** The stand-ins live on loopback; the relay refuses to reach anything else. */
function isLoopbackHttps(url: URL): boolean {
  return url.protocol === 'https:' && (url.hostname === '127.0.0.1' || url.hostname === 'localhost');
}

function refuse(response: ServerResponse, reason: string): void {
  response.writeHead(502, { 'x-relay-error': encodeURIComponent(reason) });
  response.end();
}

function relay(request: IncomingMessage, response: ServerResponse): void {
  let target: URL;
  try {
    target = new URL(decodeURIComponent(String(request.headers['x-relay-url'])));
  } catch {
    return refuse(response, 'bad address');
  }
  if (!isLoopbackHttps(target)) return refuse(response, `refused ${target.origin}`);
  const headers = JSON.parse(decodeURIComponent(String(request.headers['x-relay-headers'] ?? '%7B%7D'))) as Record<
    string,
    string
  >;
  const outgoing = httpsRequest(
    target,
    { method: String(request.headers['x-relay-method'] ?? 'GET'), headers, ca: testTls().ca },
    (answer) => {
      response.writeHead(200, {
        'x-relay-status': String(answer.statusCode ?? 502),
        'x-relay-headers': encodeURIComponent(JSON.stringify(answer.headers)),
        'x-relay-final-url': encodeURIComponent(target.href),
      });
      answer.pipe(response);
    },
  );
  outgoing.on('error', (error) => (response.headersSent ? response.destroy(error) : refuse(response, error.message)));
  // The page cancelled: drop the exchange with the stand-in as the host would.
  response.on('close', () => outgoing.destroy());
  request.pipe(outgoing);
}

export type Relay = Listening;

/** Serves the built page from `root` and relays its requests, over HTTPS on loopback. */
export function startRelay(root: string): Promise<Relay> {
  const server = createServer({ key: testTls().key, cert: testTls().cert }, (request, response) => {
    const { pathname } = new URL(request.url ?? '/', 'https://127.0.0.1');
    if (pathname === RELAY_PATH && request.method === 'POST') return relay(request, response);
    sendFile(root, pathname, response);
  });
  return listenOnLoopback(server);
}
