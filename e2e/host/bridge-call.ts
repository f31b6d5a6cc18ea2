import type { AppWindow } from '../support/app-window';

export type BridgeAnswer = { ok: true; value: unknown } | { ok: false; error: string };

/** Sends one call through the page's side of the bridge, exactly as the interface does. */
export function callBridge(app: AppWindow, command: string, args: Record<string, unknown> = {}): Promise<BridgeAnswer> {
  return app.executeAsync<BridgeAnswer>(
    `
    const [command, args, done] = arguments;
    const id = 1e9 + Math.floor(Math.random() * 1e9);
    const listen = (event) => {
      const reply = event.data;
      if (event.source !== window || typeof reply !== 'object' || reply === null) return;
      if (reply.snlBridge !== 'reply' || reply.id !== id) return;
      removeEventListener('message', listen);
      done(reply.ok ? { ok: true, value: JSON.parse(reply.value) } : { ok: false, error: reply.error });
    };
    addEventListener('message', listen);
    postMessage(JSON.stringify({ snlBridge: 'request', id, command, args }), location.origin);
  `,
    command,
    args,
  );
}

export interface FetchedInApp {
  status: number;
  headers: [string, string][];
  url: string;
  body: string;
}

/**
 * One exchange through the app's own HTTP client as the interface makes it: the head through the
 * bridge, the body (read to the end as UTF-8 text) from the host's scheme, then its ending.
 */
export async function fetchInApp(
  app: AppWindow,
  url: string,
  init: { method?: string; headers?: Record<string, string>; body?: string } = {},
): Promise<FetchedInApp> {
  const answered = (answer: BridgeAnswer): Record<string, unknown> => {
    if (!answer.ok) throw new Error(answer.error);
    return answer.value as Record<string, unknown>;
  };
  const { id } = answered(
    await callBridge(app, 'http.send', {
      url,
      method: init.method ?? 'GET',
      headers: init.headers ?? {},
      body: init.body ?? null,
    }),
  );
  const head = answered(await callBridge(app, 'http.head', { id }));
  const body = await app.executeAsync<string>(
    'fetch(arguments[0]).then((served) => served.text()).then(arguments[1])',
    head.body,
  );
  answered(await callBridge(app, 'http.finish', { id }));
  return {
    status: Number(head.status),
    headers: head.headers as [string, string][],
    url: String(head.url),
    body,
  };
}
