import type { AppWindow } from '../support/app-window';

export type BridgeAnswer = { ok: true; value: unknown } | { ok: false; error: string };

/**
 * Page script defining `call(command, args)`, which sends one call through the page's side of the
 * bridge exactly as the interface does and resolves with a `BridgeAnswer`.
 */
export const PAGE_CALL = `
  const call = (command, args) => new Promise((resolve) => {
    const id = 1e9 + Math.floor(Math.random() * 1e9);
    const listen = (event) => {
      const cut = event.detail.indexOf('\\n');
      const [kind, answered, ok, form] = JSON.parse(event.detail.slice(0, cut));
      if (kind !== 'reply' || answered !== id) return;
      removeEventListener('snl-bridge', listen);
      const rest = event.detail.slice(cut + 1);
      const payload = form === 'text' ? { text: rest } : JSON.parse(rest);
      resolve(ok ? { ok: true, value: payload } : { ok: false, error: payload });
    };
    addEventListener('snl-bridge', listen);
    postMessage(JSON.stringify({ snlBridge: 'request', id, command, args }), location.origin);
  });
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

/**
 * One exchange through the app's own HTTP client as the interface makes it: the head through the
 * bridge, then the whole body: as text through the bridge, or (not UTF-8) from the host's scheme.
 */
export async function fetchInApp(
  app: AppWindow,
  url: string,
  init: { method?: string; headers?: Record<string, string>; body?: string } = {},
): Promise<FetchedInApp> {
  const { id } = answered(
    await callBridge(app, 'http.send', {
      url,
      method: init.method ?? 'GET',
      headers: init.headers ?? {},
      body: init.body ?? null,
    }),
  );
  const head = answered(await callBridge(app, 'http.head', { id }));
  const { text, address } = answered(await callBridge(app, 'http.body', { id }));
  const body =
    typeof text === 'string'
      ? text
      : await app.executeAsync<string>(
          'fetch(arguments[0]).then((served) => served.text()).then(arguments[1])',
          address,
        );
  return {
    status: Number(head.status),
    headers: head.headers as [string, string][],
    url: String(head.url),
    body,
  };
}
