// The bridge's figures: round-trip latency, and a 5 MB body and a catalogue page's 200 KB fetched
// through the host next to curl fetching the same bodies from the same loopback server in the same run.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { AppWindow } from '../e2e/support/app-window';
import { PAGE_CALL, PAGE_FETCH } from '../e2e/host/bridge-call';
import { loopbackHttps } from '../e2e/host/loopback-https';

const BODIES = {
  large: Buffer.alloc(5 * 1024 * 1024, 'sinelaya '),
  page: Buffer.alloc(200 * 1024, '<div class="venz"><a href="/anime/x/">Judul</a></div>\n'),
};
type BodyName = keyof typeof BODIES;

// Sends calls one after another from the page, the way the interface does, and times them there.
// The page's clock ticks in whole milliseconds, so calls are timed in batches.
const ROUND_TRIPS = `${PAGE_CALL}
  const [batches, perBatch, done] = arguments;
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

// Fetches through the host's client as the interface's fetch does (see PAGE_FETCH), and reads the
// Response as text, as the catalogue's pages are read.
const FETCH = `${PAGE_FETCH}
  const [url, done] = arguments;
  (async () => {
    const start = performance.now();
    const { body, headAt } = await fetchBody(url);
    const text = await body.text();
    const end = performance.now();
    done({ ms: end - start, headMs: headAt - start, bytes: new Blob([text]).size });
  })();
`;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? NaN;
}

export interface FetchFigures {
  /** Request to the whole body read by the page. */
  fetchMs: number;
  /** Of which: request to head. */
  headMs: number;
  curlMs: number;
}

export interface BridgeFigures {
  roundTripMs: number;
  large: FetchFigures;
  page: FetchFigures;
}

async function curlMs(url: string, caFile: string): Promise<number> {
  // Asynchronously: the server answering curl lives in this same process.
  const { stdout: seconds } = await promisify(execFile)('curl', [
    '-sS',
    '--cacert',
    caFile,
    '-o',
    '/dev/null',
    '-w',
    '%{time_total}',
    url,
  ]);
  return Number(seconds) * 1000;
}

export async function measureBridge(runs = 5): Promise<BridgeFigures> {
  const server = await loopbackHttps((request, response) =>
    response.end(BODIES[request.url === '/page' ? 'page' : 'large']),
  );
  const app = await AppWindow.launch({ env: { SNL_TEST_CA_FILE: server.caFile } });
  try {
    const perCall = await app.executeAsync<number[]>(ROUND_TRIPS, 50, 20);
    const measure = async (name: BodyName, runs: number): Promise<FetchFigures> => {
      const url = `${server.origin}/${name}`;
      const samples: { ms: number; headMs: number; curlMs: number }[] = [];
      // The first run warms both up.
      for (let run = 0; run < runs + 1; run += 1) {
        const fetched = await app.executeAsync<{ ms: number; headMs: number; bytes: number }>(FETCH, url);
        if (fetched.bytes !== BODIES[name].length) throw new Error(`fetched ${fetched.bytes} bytes of ${name}`);
        const curl = await curlMs(url, server.caFile);
        if (run > 0) samples.push({ ...fetched, curlMs: curl });
      }
      return {
        fetchMs: median(samples.map((sample) => sample.ms)),
        headMs: median(samples.map((sample) => sample.headMs)),
        curlMs: median(samples.map((sample) => sample.curlMs)),
      };
    };
    return {
      roundTripMs: median(perCall),
      large: await measure('large', runs),
      // The page's clock ticks in whole milliseconds: more runs for the short fetch.
      page: await measure('page', 3 * runs),
    };
  } finally {
    await app.close();
    await server.close();
  }
}
