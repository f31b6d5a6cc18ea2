import { connect, createServer, type Socket } from 'node:net';

/** The HTTPS port of a real site's address; the test build's HTTP client keeps it when it turns to loopback. */
const REAL_SITE_PORT = 443;

export interface LoopbackTunnel {
  /** The proxy address to hand to a client (`https_proxy`). */
  proxy: string;
  close(): Promise<void>;
}

function answerConnect(client: Socket, head: string, realSitePort: number): void {
  const target = /^CONNECT [^\s:]+:(\d+) HTTP\/1\.[01]\r\n/.exec(head);
  const port = Number(target?.[1] ?? 0);
  if (port <= 0 || port > 65535) {
    client.end('HTTP/1.1 400 Bad Request\r\n\r\n');
    return;
  }
  const upstream = connect(port === REAL_SITE_PORT ? realSitePort : port, '127.0.0.1', () => {
    client.write('HTTP/1.1 200 Connection Established\r\n\r\n');
    upstream.pipe(client);
    client.pipe(upstream);
  });
  upstream.once('error', () => client.destroy());
  client.once('error', () => upstream.destroy());
  client.once('close', () => upstream.destroy());
}

/**
 * An HTTP CONNECT proxy on loopback that tunnels to loopback alone. A real site's address (port
 * 443, which no unprivileged stand-in can take) goes to `realSitePort`; any other port to itself.
 * It lets the shipped interface, which knows Kitsu only by its real address, reach the Kitsu stand-in.
 */
export async function startLoopbackTunnel(realSitePort: number): Promise<LoopbackTunnel> {
  const open = new Set<Socket>();
  const server = createServer((client) => {
    open.add(client);
    client.once('close', () => open.delete(client));
    let head = '';
    const readHead = (chunk: Buffer) => {
      head += chunk.toString('latin1');
      if (!head.includes('\r\n\r\n')) return;
      client.off('data', readHead);
      answerConnect(client, head, realSitePort);
    };
    client.on('data', readHead);
    client.once('error', () => client.destroy());
  });
  await new Promise<void>((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  });
  const address = server.address();
  if (typeof address !== 'object' || address === null) throw new Error('the tunnel has no address');
  return {
    proxy: `http://127.0.0.1:${address.port}`,
    close: () =>
      new Promise((closed) => {
        server.close(() => closed());
        // The app keeps its tunnels open; they would hold the close up.
        open.forEach((socket) => socket.destroy());
      }),
  };
}
