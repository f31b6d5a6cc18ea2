import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { requestGate } from './request-gate';

/** Requests that record when they start and end when the test says so. */
function requests() {
  const started: { name: string; at: number }[] = [];
  const finishers = new Map<string, () => void>();
  let running = 0;
  let mostRunning = 0;
  const request = (name: string) => () =>
    new Promise<string>((resolve) => {
      started.push({ name, at: Date.now() });
      running += 1;
      mostRunning = Math.max(mostRunning, running);
      finishers.set(name, () => {
        running -= 1;
        resolve(name);
      });
    });
  const finish = (name: string) => finishers.get(name)?.();
  return { started, request, finish, mostRunning: () => mostRunning };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(0);
});
afterEach(() => vi.useRealTimers());

describe('requestGate', () => {
  it('lets a short queue out at once, a few at a time, in order of arrival', async () => {
    const gate = requestGate({ inFlight: 3, burst: 10, spacingMs: 1000, minGapMs: 0 });
    const { started, request, finish, mostRunning } = requests();
    const names = ['a', 'b', 'c', 'd', 'e'];
    const answers = names.map((name) => gate(request(name)));
    await vi.advanceTimersByTimeAsync(0);
    expect(started.map((s) => s.name)).toEqual(['a', 'b', 'c']);
    for (const name of names) {
      finish(name);
      await vi.advanceTimersByTimeAsync(0);
    }
    await expect(Promise.all(answers)).resolves.toEqual(names);
    expect(started.map((s) => s.name)).toEqual(names);
    expect(started.every((s) => s.at === 0)).toBe(true);
    expect(mostRunning()).toBe(3);
  });

  it.each([
    ['once the burst is spent', { burst: 2, minGapMs: 0 }, [0, 0, 1000, 2000]],
    ['by the least gap within the burst', { burst: 10, minGapMs: 100 }, [0, 100, 200, 300]],
  ])('spaces the starts of a queue %s', async (_, limits, expected) => {
    const gate = requestGate({ inFlight: 3, spacingMs: 1000, ...limits });
    const starts: number[] = [];
    // Each request ends as soon as it starts: only the bucket holds the queue back.
    const instant = () => (starts.push(Date.now()), Promise.resolve());
    const done = Promise.all([1, 2, 3, 4].map(() => gate(instant)));
    await vi.advanceTimersByTimeAsync(3000);
    await done;
    expect(starts).toEqual(expected);
  });

  it('drops a request cancelled while it waits, with its reason', async () => {
    const gate = requestGate({ inFlight: 1, burst: 10, spacingMs: 1000, minGapMs: 0 });
    const { started, request, finish } = requests();
    const controller = new AbortController();
    void gate(request('a'));
    const waiting = gate(request('b'), controller.signal);
    const reason = new DOMException('left', 'AbortError');
    controller.abort(reason);
    await expect(waiting).rejects.toBe(reason);
    void gate(request('c'));
    finish('a');
    await vi.advanceTimersByTimeAsync(0);
    expect(started.map((s) => s.name)).toEqual(['a', 'c']);
  });

  it('is not held back by a clock set back', async () => {
    let clock = 10_000_000;
    const gate = requestGate({ inFlight: 1, burst: 10, spacingMs: 1000, minGapMs: 100 }, () => clock);
    await gate(() => Promise.resolve());
    clock -= 3_600_000;
    let started = false;
    void gate(() => ((started = true), Promise.resolve()));
    await vi.advanceTimersByTimeAsync(0);
    expect(started).toBe(true);
  });
});
