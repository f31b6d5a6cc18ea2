import { describe, expect, it } from 'vitest';
import type { BodyListener, BridgeCall, HostBody } from './bridge';
import type { HostRequestInit } from './backend';
import { fetchThroughBridge } from './bridge-fetch';

interface ScriptedExchange {
  status: number;
  headers?: [string, string][];
  url?: string;
  /** The body the host hands over ahead of its answer to `http.body`; none never comes. */
  body?: HostBody;
  /** Never answers the head (a slow server). */
  stallHead?: boolean;
  /** Hands over its body (if any) but never answers (a stalled server). */
  stallBody?: boolean;
  failure?: string;
  /** What the host answers to the send, in place of a proper id. */
  sendAnswer?: unknown;
  /** The host's failure of the body (it broke off). */
  bodyFailure?: string;
}

/** Speaks the host's HTTP protocol over a scripted exchange and records what the page asked. */
function scriptedHost(exchange: ScriptedExchange) {
  const asked: string[] = [];
  const never = new Promise<never>(() => undefined);
  let hearing: BodyListener | undefined;
  const call: BridgeCall = async (command) => {
    asked.push(command);
    switch (command) {
      case 'http.send':
        if (exchange.failure) throw new Error(exchange.failure);
        return exchange.sendAnswer ?? { id: 7 };
      case 'http.head':
        if (exchange.stallHead) return never;
        return {
          id: 7,
          status: exchange.status,
          headers: exchange.headers ?? [],
          url: exchange.url ?? 'https://a.example/',
        };
      case 'http.body':
        // The body comes on a later turn, and the answer after it.
        await new Promise((done) => setTimeout(done, 0));
        if (exchange.body !== undefined) hearing?.(exchange.body);
        if (exchange.stallBody) return never;
        if (exchange.bodyFailure) throw new Error(exchange.bodyFailure);
        return null;
      case 'http.cancel':
        return null;
      default:
        throw new Error(`unknown command ${command}`);
    }
  };
  const hearBody = (id: number, listener: BodyListener) => {
    expect(id).toBe(7);
    hearing = listener;
    return () => (hearing = undefined);
  };
  const fetch = (url: string, init?: HostRequestInit) => fetchThroughBridge(call, url, init, hearBody);
  return { fetch, asked, hearing: () => hearing };
}

describe('fetch through the bridge', () => {
  it('gives a standard Response with status, headers, final address and the body sent as text', async () => {
    const host = scriptedHost({
      status: 200,
      headers: [
        ['content-type', 'text/html; charset=utf-8'],
        ['x-bad', 'ŝ\u{1F600}'],
      ],
      url: 'https://a.example/final',
      body: '<p>satu dua ŝ\u{1F600}</p>',
    });
    const response = await host.fetch('https://a.example/start');
    expect(response.status).toBe(200);
    expect(response.ok).toBe(true);
    expect(response.headers.get('content-type')).toBe('text/html; charset=utf-8');
    expect(response.url).toBe('https://a.example/final');
    expect(await response.text()).toBe('<p>satu dua ŝ\u{1F600}</p>');
    expect(host.asked).toEqual(['http.send', 'http.head', 'http.body']);
  });

  const utf8 = (text: string) => [...new TextEncoder().encode(text)];
  it.each<[string, HostBody, number[]]>([
    ['text', 'satu ŝ\u{1F600} dua', utf8('satu ŝ\u{1F600} dua')],
    ['bytes that are not UTF-8', new Uint8Array([0xff, 0x00, 0xc3, 0x28, 0x80]).buffer, [0xff, 0x00, 0xc3, 0x28, 0x80]],
    ['nothing', '', []],
  ])('a body of %s arrives byte for byte', async (_, body, expected) => {
    const host = scriptedHost({ status: 200, body });
    const response = await host.fetch('https://a.example/');
    expect([...new Uint8Array(await response.arrayBuffer())]).toEqual(expected);
    expect(host.asked).toEqual(['http.send', 'http.head', 'http.body']);
    expect(host.hearing()).toBeUndefined();
  });

  it('fails at once with the reason of a signal that has already fired, sending nothing', async () => {
    const host = scriptedHost({ status: 200 });
    const reason = new DOMException('pergi', 'AbortError');
    await expect(host.fetch('https://a.example/', { signal: AbortSignal.abort(reason) })).rejects.toBe(
      reason,
    );
    expect(host.asked).toEqual([]);
  });

  it('fails with the reason and cancels on the host when aborted before the head', async () => {
    const host = scriptedHost({ status: 200, stallHead: true });
    const controller = new AbortController();
    const pending = host.fetch('https://a.example/', { signal: controller.signal });
    await new Promise((done) => setTimeout(done, 0));
    controller.abort();
    await expect(pending).rejects.toBe(controller.signal.reason);
    expect(host.asked).toContain('http.cancel');
  });

  it('takes the body as soon as it comes, without waiting for the answer', async () => {
    const host = scriptedHost({ status: 200, body: 'satu ', stallBody: true });
    expect(await (await host.fetch('https://a.example/')).text()).toBe('satu ');
    expect(host.hearing()).toBeUndefined();
  });

  it('fails with the reason and cancels on the host when aborted while the body arrives', async () => {
    const host = scriptedHost({ status: 200, stallBody: true });
    const controller = new AbortController();
    const pending = host.fetch('https://a.example/', { signal: controller.signal });
    await new Promise((done) => setTimeout(done, 5));
    expect(host.asked.at(-1)).toBe('http.body');
    controller.abort();
    await expect(pending).rejects.toBe(controller.signal.reason);
    expect(host.asked.at(-1)).toBe('http.cancel');
    expect(host.hearing()).toBeUndefined();
  });

  it.each<[string, ScriptedExchange, string]>([
    ['the host says it broke off', { status: 200, bodyFailure: 'request cancelled' }, 'request cancelled'],
    ['the host answers but the body never came', { status: 200 }, 'Isi jawaban tidak tersedia.'],
  ])('fails the body when read if %s', async (_, exchange, error) => {
    const response = await scriptedHost(exchange).fetch('https://a.example/');
    expect(response.status).toBe(200);
    await expect(response.text()).rejects.toThrow(error);
  });

  it('refuses a send answer whose id is not a number, asking nothing further', async () => {
    const host = scriptedHost({ status: 200, sendAnswer: { id: '7' } });
    await expect(host.fetch('https://a.example/')).rejects.toThrow('Jawaban host tidak valid (id).');
    expect(host.asked).toEqual(['http.send']);
  });

  it('passes the host failure text on and gives a bodiless status no body', async () => {
    await expect(
      scriptedHost({ status: 0, failure: 'not allowed: only https' }).fetch('http://a.example/'),
    ).rejects.toThrow('not allowed: only https');
    const empty = await scriptedHost({ status: 204 }).fetch('https://a.example/');
    expect(empty.status).toBe(204);
    expect(empty.body).toBeNull();
  });
});
