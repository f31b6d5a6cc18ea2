import type { Server as HttpServer } from 'node:http';
import type { Server as HttpsServer } from 'node:https';

export interface Listening {
  origin: string;
  close(): Promise<void>;
}

/**
 * Starts a test server on loopback (never any other address) and names its origin. `host` is
 * only the name put into the origin, for a site that must be told apart by its host name.
 */
export function listenOnLoopback(server: HttpServer | HttpsServer, host = '127.0.0.1', port = 0): Promise<Listening> {
  const scheme = 'setSecureContext' in server ? 'https' : 'http';
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const address = server.address();
      if (typeof address !== 'object' || address === null) return fail(new Error('no address'));
      done({
        origin: `${scheme}://${host}:${address.port}`,
        close: () =>
          new Promise((closed) => {
            server.close(() => closed());
            // Browsers keep idle connections open; they would hold the close up.
            server.closeAllConnections();
          }),
      });
    });
  });
}
