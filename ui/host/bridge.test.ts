import { describe, expect, it } from 'vitest';
import { callBridge, hearBridgeBody, type HostBody } from './bridge';

/** Dispatches a head and its payload as the relay and the host's extension do. */
function answer(head: unknown[], payload: unknown) {
  window.dispatchEvent(new CustomEvent('snl-bridge', { detail: JSON.stringify(head) }));
  window.dispatchEvent(new CustomEvent('snl-bridge-payload', { detail: payload }));
}

describe('the bridge hears response bodies', () => {
  it('hands each exchange its own body, as text or as bytes, and nothing that is neither', () => {
    const heard: Record<number, HostBody[]> = { 7: [], 8: [] };
    const stops = [7, 8].map((id) => hearBridgeBody(id, (body) => heard[id]?.push(body)));
    const bytes = new Uint8Array([0xff, 0x00, 0x52]).buffer;
    answer(['body', 7], 'satu ŝ\u{1F600}');
    answer(['body', 8], bytes);
    answer(['body', 7], { text: 'not a body' });
    answer(['body', 9], 'nobody hears this');
    answer(['reply', 7, true], 'null');
    expect(heard).toEqual({ 7: ['satu ŝ\u{1F600}'], 8: [bytes] });
    for (const stop of stops) stop();
    answer(['body', 7], 'after the stop');
    expect(heard[7]).toEqual(['satu ŝ\u{1F600}']);
  });

  it('hears a body whose two events have a whole answer between them', async () => {
    const heard: HostBody[] = [];
    const stop = hearBridgeBody(3, (body) => heard.push(body));
    // The first call of this file is call 1.
    const answered = callBridge('app.ping');
    window.dispatchEvent(new CustomEvent('snl-bridge', { detail: JSON.stringify(['body', 3]) }));
    answer(['reply', 1, true], '"pong"');
    window.dispatchEvent(new CustomEvent('snl-bridge-payload', { detail: 'the body' }));
    stop();
    expect(heard).toEqual(['the body']);
    await expect(answered).resolves.toBe('pong');
  });
});
