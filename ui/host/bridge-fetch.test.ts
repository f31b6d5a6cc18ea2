import { describe, expect, it } from 'vitest';
import type { BridgeCall, PieceListener } from './bridge';
import type { HostRequestInit } from './backend';
import { fetchThroughBridge, type BodySources } from './bridge-fetch';

interface ScriptedExchange {
  status: number;
  headers?: [string, string][];
  url?: string;
  /** The text pieces the host sends ahead of its answer; they arrive after it, last first. */
  pieces?: string[];
  /** The body (or its last piece) the host answers as text. */
  text?: string;
  /** The body's rest that is not text: the host serves these chunks from its scheme instead. */
  binary?: Uint8Array[];
  /** Never answers the head (a slow server). */
  stallHead?: boolean;
  /** Sends its pieces but never answers the body (a stalled server). */
  stallBody?: boolean;
  /** Pieces the answer counts that never come. */
  withheld?: number;
  failure?: string;
  /** What the host answers to the send, in place of a proper id. */
  sendAnswer?: unknown;
  /** The host's failure of the body (it broke off). */
  bodyFailure?: string;
}

/** Speaks the host's HTTP protocol over a scripted exchange and records what the page asked. */
function scriptedHost(exchange: ScriptedExchange) {
  const asked: string[] = [];
  const chunks = [...(exchange.binary ?? [])];
  const pieces = exchange.pieces ?? [];
  const never = new Promise<never>(() => undefined);
  let hearing: PieceListener | undefined;
  const sendPieces = () =>
    setTimeout(() => {
      for (let seq = pieces.length - 1; seq >= 0; seq -= 1) hearing?.(seq, pieces[seq] ?? '');
    }, 0);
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
      case 'http.body': {
        sendPieces();
        if (exchange.stallBody) return never;
        if (exchange.bodyFailure) throw new Error(exchange.bodyFailure);
        const count = pieces.length + (exchange.withheld ?? 0);
        return exchange.binary
          ? { address: 'app://localhost/__snl/http/7/token', pieces: count }
          : { text: exchange.text ?? '', pieces: count };
      }
      case 'http.cancel':
        return null;
      default:
        throw new Error(`unknown command ${command}`);
    }
  };
  const sources: BodySources = {
    hearPieces: (id, listener) => {
      expect(id).toBe(7);
      hearing = listener;
      return () => (hearing = undefined);
    },
    // A body that is not text, as the host's scheme serves it, one chunk per pull.
    openBody: async (address) => {
      asked.push(`open ${address}`);
      return new ReadableStream<Uint8Array>(
        {
          pull(controller) {
            const next = chunks.shift();
            if (next !== undefined) controller.enqueue(next);
            else controller.close();
          },
        },
        { highWaterMark: 0 },
      );
    },
  };
  const fetch = (url: string, init?: HostRequestInit) => fetchThroughBridge(call, url, init, sources);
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
      text: '<p>satu dua ŝ\u{1F600}</p>',
    });
    const response = await host.fetch('https://a.example/start');
    expect(response.status).toBe(200);
    expect(response.ok).toBe(true);
    expect(response.headers.get('content-type')).toBe('text/html; charset=utf-8');
    expect(response.url).toBe('https://a.example/final');
    expect(await response.text()).toBe('<p>satu dua ŝ\u{1F600}</p>');
    expect(host.asked).toEqual(['http.send', 'http.head', 'http.body']);
  });

  it('reads a body that is not text byte for byte from the address the host gave', async () => {
    const bytes = [new Uint8Array([0xff, 0x00, 0xc3]), new Uint8Array([0x28, 0x80])];
    const host = scriptedHost({ status: 200, binary: bytes });
    const response = await host.fetch('https://a.example/gambar');
    expect(new Uint8Array(await response.arrayBuffer())).toEqual(new Uint8Array([0xff, 0x00, 0xc3, 0x28, 0x80]));
    expect(host.asked).toEqual(['http.send', 'http.head', 'http.body', 'open app://localhost/__snl/http/7/token']);
  });

  const utf8 = (text: string) => [...new TextEncoder().encode(text)];
  it.each<[string, ScriptedExchange, number[]]>([
    ['text in one answer', { status: 200, text: 'satu ŝ\u{1F600}' }, utf8('satu ŝ\u{1F600}')],
    [
      'text pieces sent ahead, joined in their order with the answer’s text',
      { status: 200, pieces: ['satu ŝ', '\u{1F600} dua ', 'é'], text: ' tiga' },
      utf8('satu ŝ\u{1F600} dua é tiga'),
    ],
    [
      'text pieces, then bytes that are not UTF-8',
      { status: 200, pieces: ['ŝ\u{1F600}', 'é '], binary: [new Uint8Array([0xff, 0x00]), new Uint8Array([0xc3])] },
      [...utf8('ŝ\u{1F600}é '), 0xff, 0x00, 0xc3],
    ],
  ])('a body of %s arrives byte for byte', async (_, exchange, expected) => {
    const host = scriptedHost(exchange);
    const response = await host.fetch('https://a.example/');
    expect([...new Uint8Array(await response.arrayBuffer())]).toEqual(expected);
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

  it.each<[string, ScriptedExchange]>([
    ['before any of it', { status: 200, stallBody: true }],
    ['after a piece, before the answer', { status: 200, pieces: ['satu '], stallBody: true }],
    ['after the answer, between pieces', { status: 200, pieces: ['satu '], withheld: 1 }],
  ])('fails with the reason and cancels on the host when aborted while the body arrives: %s', async (_, exchange) => {
    const host = scriptedHost(exchange);
    const controller = new AbortController();
    const pending = host.fetch('https://a.example/', { signal: controller.signal });
    await new Promise((done) => setTimeout(done, 5));
    expect(host.asked.at(-1)).toBe('http.body');
    controller.abort();
    await expect(pending).rejects.toBe(controller.signal.reason);
    expect(host.asked.at(-1)).toBe('http.cancel');
    expect(host.hearing()).toBeUndefined();
  });

  it('fails the body when the host says it broke off', async () => {
    const response = await scriptedHost({ status: 200, bodyFailure: 'request cancelled' }).fetch(
      'https://a.example/',
    );
    await expect(response.text()).rejects.toThrow('request cancelled');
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
