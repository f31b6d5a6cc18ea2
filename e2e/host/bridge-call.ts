import type { AppWindow } from '../support/app-window';

export type BridgeAnswer = { ok: true; value: unknown } | { ok: false; error: string };

/**
 * Page script defining `call(command, args)`, which sends one call through the page's side of the
 * bridge exactly as the interface does and resolves with a `BridgeAnswer`, and `hearBridge(listener)`,
 * which hands each of the host's answers to `listener(head, payload)` until the stop it returns.
 */
export const PAGE_CALL = `
  const hearBridge = (listener) => {
    let head = null;
    const onHead = (event) => (head = JSON.parse(event.detail));
    const onPayload = (event) => {
      const heard = head;
      head = null;
      if (heard) listener(heard, event.detail);
    };
    addEventListener('snl-bridge', onHead);
    addEventListener('snl-bridge-payload', onPayload);
    return () => {
      removeEventListener('snl-bridge', onHead);
      removeEventListener('snl-bridge-payload', onPayload);
    };
  };
  const call = (command, args) => new Promise((resolve) => {
    const id = 1e9 + Math.floor(Math.random() * 1e9);
    const stop = hearBridge(([kind, answered, ok], rest) => {
      if (kind !== 'reply' || answered !== id) return;
      stop();
      const payload = JSON.parse(rest);
      resolve(ok ? { ok: true, value: payload } : { ok: false, error: payload });
    });
    postMessage(JSON.stringify({ snlBridge: 'request', id, command, args }), location.origin);
  });
`;

/**
 * Page script defining `fetchBody(url, init)`, which fetches through the app's HTTP client as the
 * interface does and resolves with `{ status, headers, url, body, headAt }`, the body a Response and
 * `headAt` the page's time when the head came: the head, then the whole body (its text, or its bytes
 * when it is not text) as an event ahead of the answer to `http.body`, taken as soon as it comes.
 */
export const PAGE_FETCH = `${PAGE_CALL}
  const fetchBody = async (url, init = {}) => {
    const value = (answer) => {
      if (!answer.ok) throw new Error(answer.error);
      return answer.value;
    };
    const { method = 'GET', headers = {}, body = null } = init;
    const { id } = value(await call('http.send', { url, method, headers, body }));
    const head = value(await call('http.head', { id }));
    const headAt = performance.now();
    let stop;
    const heard = new Promise((resolve) => {
      stop = hearBridge(([kind, exchange], whole) => {
        if (kind === 'body' && exchange === id) resolve(whole);
      });
    });
    const answered = call('http.body', { id }).then((answer) => {
      throw new Error(answer.ok ? 'no body came' : answer.error);
    });
    let whole;
    try {
      whole = await Promise.race([heard, answered]);
    } finally {
      stop();
    }
    return { status: head.status, headers: head.headers, url: head.url, body: new Response(whole), headAt };
  };
`;

export function callBridge(app: AppWindow, command: string, args: Record<string, unknown> = {}): Promise<BridgeAnswer> {
  return app.executeAsync<BridgeAnswer>(
    `${PAGE_CALL}
    const [command, args, done] = arguments;
    call(command, args).then(done);
  `,
    command,
    args,
  );
}

/** The value of a call that succeeded; a failure throws its text. */
export function answered(answer: BridgeAnswer): Record<string, unknown> {
  if (!answer.ok) throw new Error(answer.error);
  return answer.value as Record<string, unknown>;
}

export interface FetchedInApp {
  status: number;
  headers: [string, string][];
  url: string;
  body: string;
}

/** One exchange through the app's own HTTP client as the interface makes it, the body read as text. */
export async function fetchInApp(
  app: AppWindow,
  url: string,
  init: { method?: string; headers?: Record<string, string>; body?: string } = {},
): Promise<FetchedInApp> {
  const fetched = await app.executeAsync<FetchedInApp | { error: string }>(
    `${PAGE_FETCH}
    const [url, init, done] = arguments;
    fetchBody(url, init)
      .then(async ({ status, headers, url, body }) => done({ status, headers, url, body: await body.text() }))
      .catch((error) => done({ error: String(error.message) }));
  `,
    url,
    init,
  );
  if ('error' in fetched) throw new Error(fetched.error);
  return fetched;
}
