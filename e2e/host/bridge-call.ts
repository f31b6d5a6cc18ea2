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
