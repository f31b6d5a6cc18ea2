import { describe, expect, it } from 'vitest';
import type { BridgeCall } from './bridge';
import type { HostRequestInit } from './backend';
import { fetchThroughBridge, type BodyOpener } from './bridge-fetch';

interface ScriptedExchange {
  status: number;
  headers?: [string, string][];
  url?: string;
  chunks?: string[];
  /** Never answers the head (a slow server). */
  stallHead?: boolean;
  /** Never answers reads after the given chunks (a stalled body). */
  stallBody?: boolean;
  failure?: string;
  /** What the host answers to the send, in place of a proper id. */
  sendAnswer?: unknown;
  /** How the host says the body ended, when it broke off. */
  bodyFailure?: string;
}

/** Speaks the host's HTTP protocol over a scripted exchange and records what the page asked. */
function scriptedHost(exchange: ScriptedExchange) {
  const asked: string[] = [];
  const chunks = [...(exchange.chunks ?? [])];
  const never = new Promise<never>(() => undefined);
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
          body: 'app://localhost/__snl/http/7/token',
        };
      case 'http.finish':
        if (exchange.bodyFailure) throw new Error(exchange.bodyFailure);
        return null;
      case 'http.cancel':
        return null;
      default:
        throw new Error(`unknown command ${command}`);
    }
  };
  // The body as the host's scheme would serve it, one piece per pull.
  const openBody: BodyOpener = async (address) => {
    asked.push(`open ${address}`);
    return new ReadableStream<Uint8Array>(
      {
        pull(controller) {
          asked.push('pull');
          const next = chunks.shift();
          if (next !== undefined) controller.enqueue(new TextEncoder().encode(next));
          else if (exchange.stallBody) return never;
          else controller.close();
          return undefined;
        },
      },
      { highWaterMark: 0 },
    );
  };
  const fetch = (url: string, init?: HostRequestInit) => fetchThroughBridge(call, url, init, openBody);
  return { fetch, asked };
}

function bodyOf(response: Response): ReadableStream<Uint8Array> {
  if (!response.body) throw new Error('no body');
  return response.body;
}

describe('fetch through the bridge', () => {
  it('gives a standard Response with status, headers, final address and the streamed body', async () => {
    const host = scriptedHost({
      status: 200,
      headers: [
        ['content-type', 'text/html; charset=utf-8'],
        ['x-bad', 'ŝ\u{1F600}'],
      ],
      url: 'https://a.example/final',
      chunks: ['<p>satu', ' dua</p>'],
    });
    const response = await host.fetch('https://a.example/start');
    expect(response.status).toBe(200);
    expect(response.ok).toBe(true);
    expect(response.headers.get('content-type')).toBe('text/html; charset=utf-8');
    expect(response.url).toBe('https://a.example/final');
    expect(await response.text()).toBe('<p>satu dua</p>');
  });

  it('pulls the body only as the page reads it', async () => {
    const host = scriptedHost({ status: 200, chunks: ['a', 'b', 'c'] });
    const response = await host.fetch('https://a.example/');
    const reader = bodyOf(response).getReader();
    expect(new TextDecoder().decode((await reader.read()).value)).toBe('a');
    expect(host.asked.filter((command) => command === 'pull').length).toBeLessThanOrEqual(2);
    await reader.cancel();
    expect(host.asked.at(-1)).toBe('http.cancel');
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

  it('fails the body stream with the reason and cancels on the host when aborted mid-body', async () => {
    const host = scriptedHost({ status: 200, chunks: ['awal'], stallBody: true });
    const controller = new AbortController();
    const response = await host.fetch('https://a.example/', { signal: controller.signal });
    const reader = bodyOf(response).getReader();
    await reader.read();
    const next = reader.read();
    controller.abort();
    await expect(next).rejects.toBe(controller.signal.reason);
    expect(host.asked).toContain('http.cancel');
  });

  it('fails the body when the host says it broke off, though its stream simply ended', async () => {
    const response = await scriptedHost({ status: 200, chunks: ['sebagian'], bodyFailure: 'request cancelled' }).fetch(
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
