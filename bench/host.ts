// The bridge's figures: round-trip latency and a 5 MB fetch through the host next to curl fetching
// the same body from the same loopback server in the same run.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { AppWindow } from '../e2e/support/app-window';
import { loopbackHttps } from '../e2e/host/loopback-https';

const BODY = Buffer.alloc(5 * 1024 * 1024, 'sinelaya ');

// Sends calls one after another from the page, the way the interface does, and times them there.
// The page's clock ticks in whole milliseconds, so calls are timed in batches.
const ROUND_TRIPS = `
  const [batches, perBatch, done] = arguments;
  let next = 1e9;
  const call = (command, args) => new Promise((resolve, reject) => {
    const id = next++;
    const listen = (event) => {
      const reply = event.data;
      if (event.source !== window || typeof reply !== 'object' || reply === null) return;
      if (reply.snlBridge !== 'reply' || reply.id !== id) return;
      removeEventListener('message', listen);
      reply.ok ? resolve(JSON.parse(reply.value)) : reject(new Error(reply.error));
    };
    addEventListener('message', listen);
    postMessage(JSON.stringify({ snlBridge: 'request', id, command, args }), location.origin);
  });
  window.__snlBenchCall = call;
  (async () => {
    const perCall = [];
    for (let batch = 0; batch < batches; batch++) {
      const start = performance.now();
      for (let i = 0; i < perBatch; i++) await call('http.cancel', { id: 0 });
      perCall.push((performance.now() - start) / perBatch);
    }
    done(perCall);
  })();
`;

// Fetches through the host's client as the interface's fetch does: the head over the bridge, the
// body in binary from the host's own scheme.
const FETCH = `
  const [url, done] = arguments;
  const call = window.__snlBenchCall;
  (async () => {
    const start = performance.now();
    const { id } = await call('http.send', { url });
    const head = await call('http.head', { id });
    const served = await fetch(head.body);
    const bytes = (await served.arrayBuffer()).byteLength;
    await call('http.finish', { id });
    done({ ms: performance.now() - start, bytes });
  })();
`;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? NaN;
}

export interface BridgeFigures {
  roundTripMs: number;
  fetchMs: number;
  curlMs: number;
}

export async function measureBridge(runs = 5): Promise<BridgeFigures> {
  const server = await loopbackHttps((_request, response) => response.end(BODY));
  const app = await AppWindow.launch({ env: { SNL_TEST_CA_FILE: server.caFile } });
  try {
    const perCall = await app.executeAsync<number[]>(ROUND_TRIPS, 50, 20);
    const fetches: number[] = [];
    const curls: number[] = [];
    for (let run = 0; run < runs + 1; run += 1) {
      const fetched = await app.executeAsync<{ ms: number; bytes: number }>(FETCH, `${server.origin}/body`);
      if (fetched.bytes !== BODY.length) throw new Error(`fetched ${fetched.bytes} bytes`);
      // Asynchronously: the server answering curl lives in this same process.
      const { stdout: seconds } = await promisify(execFile)('curl', [
        '-sS',
        '--cacert',
        server.caFile,
        '-o',
        '/dev/null',
        '-w',
        '%{time_total}',
        `${server.origin}/body`,
      ]);
      // The first run warms both up.
      if (run === 0) continue;
      fetches.push(fetched.ms);
      curls.push(Number(seconds) * 1000);
    }
    return { roundTripMs: median(perCall), fetchMs: median(fetches), curlMs: median(curls) };
  } finally {
    await app.close();
    await server.close();
  }
}
