import { createServer, type Server } from 'node:https';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { listenOnLoopback } from '../support/listen';
import { testTls } from '../support/tls';

/** What a stand-in route answers: a status, headers and a body. */
export interface Answer {
  status?: number;
  type?: string;
  body: string | Buffer;
  headers?: Record<string, string>;
  /** The body goes out and the connection stays open without an end, as a stalled host's does. */
  holdOpen?: boolean;
}

export interface SiteRequest {
  method: string;
  url: URL;
  headers: IncomingMessage['headers'];
  body: string;
}

/** A site's routes: an answer, or undefined for "not found". */
export type Site = (request: SiteRequest) => Answer | undefined | Promise<Answer | undefined>;

export interface SiteServer {
  origin: string;
  /** Makes every request whose path starts with `pathPrefix` answer `status` until `restore`. */
  fail(pathPrefix: string, status?: number): void;
  /** Answers `answer` for this exact path (and query) until `restore`, in place of the site's own page. */
  serve(pathWithQuery: string, answer: Answer): void;
  /** Holds every answer under `pathPrefix` back by `ms` until `restore`. */
  slow(pathPrefix: string, ms: number): void;
  /** Holds every answer back until `release` (or `restore`); requests are still logged as they come. */
  hold(): void;
  release(): void;
  /** Answers sent so far. */
  readonly answered: number;
  /** The most requests that were waiting for their answer at one moment. */
  readonly mostInFlight: number;
  restore(): void;
  /** Requests seen so far, newest last (method and path with query). */
  readonly log: string[];
  /** When each request of `log` came, in milliseconds since the epoch. */
  readonly logTimes: number[];
  close(): Promise<void>;
}

export const html = (body: string): Answer => ({ type: 'text/html; charset=UTF-8', body });
export const json = (value: unknown): Answer => ({
  type: 'application/json; charset=UTF-8',
  body: JSON.stringify(value),
});

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((done, fail) => {
    const chunks: Buffer[] = [];
    request.on('data', (chunk: Buffer) => chunks.push(chunk));
    request.on('end', () => done(Buffer.concat(chunks).toString('utf8')));
    request.on('error', fail);
  });
}

function send(response: ServerResponse, answer: Answer): void {
  response.writeHead(answer.status ?? 200, {
    'content-type': answer.type ?? 'text/plain; charset=UTF-8',
    'cache-control': 'no-store',
    ...answer.headers,
  });
  if (answer.holdOpen) response.write(answer.body);
  else response.end(answer.body);
}

/** One stand-in site over HTTPS on loopback, with the test certificate. */
export async function startSite(site: Site, host = '127.0.0.1', port = 0): Promise<SiteServer> {
  const failures = new Map<string, number>();
  const served = new Map<string, Answer>();
  const delays = new Map<string, number>();
  const log: string[] = [];
  const logTimes: number[] = [];
  let held: { gate: Promise<void>; open: () => void } | null = null;
  let answered = 0;
  let mostInFlight = 0;
  const reply = (response: ServerResponse, answer: Answer) => {
    answered += 1;
    send(response, answer);
  };
  const release = () => {
    held?.open();
    held = null;
  };
  const server: Server = createServer({ key: testTls().key, cert: testTls().cert }, (request, response) => {
    const url = new URL(request.url ?? '/', `https://${request.headers.host ?? host}`);
    log.push(`${request.method ?? 'GET'} ${url.pathname}${url.search}`);
    logTimes.push(Date.now());
    mostInFlight = Math.max(mostInFlight, log.length - answered);
    const failing = [...failures].find(([prefix]) => url.pathname.startsWith(prefix));
    if (failing) {
      return reply(response, { ...html(`<html><body><h1>Error ${failing[1]}</h1></body></html>`), status: failing[1] });
    }
    const delay = [...delays].find(([prefix]) => url.pathname.startsWith(prefix))?.[1] ?? 0;
    const own = served.get(url.pathname + url.search);
    readBody(request)
      .then((body) => own ?? site({ method: request.method ?? 'GET', url, headers: request.headers, body }))
      .then((answer) => new Promise<typeof answer>((done) => setTimeout(() => done(answer), delay)))
      .then(async (answer) => {
        await held?.gate;
        return answer;
      })
      .then(
        (answer) =>
          reply(response, answer ?? { status: 404, ...html('<html><body><h1>404 Not Found</h1></body></html>') }),
        (error: unknown) => reply(response, { status: 500, body: String(error) }),
      );
  });
  // Loopback only: the name "localhost" is used for the one site whose host name must differ.
  const { origin, close } = await listenOnLoopback(server, host, port);
  return {
    origin,
    fail: (pathPrefix, status = 503) => failures.set(pathPrefix, status),
    serve: (pathWithQuery, answer) => served.set(pathWithQuery, answer),
    slow: (pathPrefix, ms) => delays.set(pathPrefix, ms),
    hold: () => {
      if (held) return;
      let open: () => void = () => undefined;
      const gate = new Promise<void>((done) => (open = done));
      held = { gate, open };
    },
    release,
    get answered() {
      return answered;
    },
    get mostInFlight() {
      return mostInFlight;
    },
    restore: () => {
      failures.clear();
      served.clear();
      delays.clear();
      release();
    },
    log,
    logTimes,
    close,
  };
}
