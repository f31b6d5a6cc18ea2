import { createServer, type Server } from 'node:https';
import type { AddressInfo } from 'node:net';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { testTls } from '../support/tls';

export interface LoopbackHttps {
  origin: string;
  caFile: string;
  close(): Promise<void>;
}

/** An HTTPS server on 127.0.0.1 with the test CA's certificate, answering through `handle`. */
export async function loopbackHttps(
  handle: (request: IncomingMessage, response: ServerResponse) => void,
): Promise<LoopbackHttps> {
  const tls = testTls();
  const server: Server = createServer({ key: tls.key, cert: tls.cert }, handle);
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  return {
    origin: `https://127.0.0.1:${(server.address() as AddressInfo).port}`,
    caFile: tls.caFile,
    close: () =>
      new Promise((done) => {
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}
