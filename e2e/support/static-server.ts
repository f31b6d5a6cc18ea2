import { readFile } from 'node:fs/promises';
import { createServer, type Server, type ServerResponse } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { listenOnLoopback, type Listening } from './listen';

export const DIST_DIR = resolve(dirname(fileURLToPath(import.meta.url)), '../../dist');

const CONTENT_TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
};

export type StaticServer = Listening;

/** The file a request path names below `root`, or the document for an in-app address. */
async function fileFor(root: string, pathname: string): Promise<{ body: Buffer; type: string }> {
  // Resolved inside the root only; anything else (and any missing file) gets the document,
  // the way the host serves in-app addresses.
  const candidate = normalize(join(root, decodeURIComponent(pathname)));
  if (candidate.startsWith(root) && extname(candidate) !== '') {
    try {
      return { body: await readFile(candidate), type: CONTENT_TYPES[extname(candidate)] ?? 'application/octet-stream' };
    } catch {
      // fall through to the document
    }
  }
  return { body: await readFile(join(root, 'index.html')), type: CONTENT_TYPES['.html'] ?? 'text/html' };
}

/** Answers with the file (or the document) for a request path, as the host's scheme would. */
export function sendFile(root: string, pathname: string, response: ServerResponse): void {
  fileFor(root, pathname).then(
    ({ body, type }) => {
      response.writeHead(200, { 'content-type': type, 'cache-control': 'no-store' });
      response.end(body);
    },
    (error: unknown) => {
      response.writeHead(500, { 'content-type': 'text/plain; charset=utf-8' });
      response.end(String(error));
    },
  );
}

/** Serves a built interface on loopback with history fallback: unknown paths get index.html. */
export function serveStatic(root: string = DIST_DIR): Promise<StaticServer> {
  const server: Server = createServer((request, response) => {
    const { pathname } = new URL(request.url ?? '/', 'http://127.0.0.1');
    sendFile(root, pathname, response);
  });
  return listenOnLoopback(server);
}
