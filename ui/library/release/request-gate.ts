export interface GateLimits {
  /** Requests running at once. */
  inFlight: number;
  /** Requests that may start back to back before the spacing applies. */
  burst: number;
  /** Time that earns one more start once the burst is spent. */
  spacingMs: number;
  /** The least time between two starts, within the burst too. */
  minGapMs: number;
}

interface Waiter {
  start: () => void;
  drop: () => void;
}

export type Gate = <T>(run: () => Promise<T>, signal?: AbortSignal) => Promise<T>;

/**
 * Lets requests through in order of arrival, a few at a time and no faster than a token bucket
 * allows: a short queue goes out at once, a long one is spread out instead of sent as one burst.
 * A request cancelled while it waits leaves the queue with its signal's reason.
 */
export function requestGate({ inFlight, burst, spacingMs, minGapMs }: GateLimits, now: () => number = Date.now): Gate {
  const queue: Waiter[] = [];
  let running = 0;
  let tokens = burst;
  let refilledAt = now();
  let startedAt = -Infinity;
  let timer: ReturnType<typeof setTimeout> | null = null;

  // A clock set back earns nothing, and does not hold the next start back.
  function refill(): void {
    const time = now();
    tokens = Math.min(burst, tokens + Math.max(0, time - refilledAt) / spacingMs);
    refilledAt = time;
    if (time < startedAt) startedAt = -Infinity;
  }

  /** How long until the next start is allowed; 0 when it is now. */
  function wait(): number {
    return Math.max((1 - Math.min(tokens, 1)) * spacingMs, startedAt + minGapMs - now(), 0);
  }

  function pump(): void {
    refill();
    while (queue.length > 0 && running < inFlight && wait() === 0) {
      const waiter = queue.shift();
      if (!waiter) break;
      tokens -= 1;
      running += 1;
      startedAt = now();
      waiter.drop();
      waiter.start();
    }
    if (queue.length > 0 && running < inFlight && timer === null) {
      timer = setTimeout(() => {
        timer = null;
        pump();
      }, Math.ceil(wait()));
    }
  }

  return <T>(run: () => Promise<T>, signal?: AbortSignal) =>
    new Promise<T>((resolve, reject) => {
      if (signal?.aborted) return reject(signal.reason);
      const leave = () => {
        const at = queue.indexOf(waiter);
        if (at >= 0) queue.splice(at, 1);
        reject(signal?.reason);
      };
      const waiter: Waiter = {
        drop: () => signal?.removeEventListener('abort', leave),
        start: () => {
          Promise.resolve()
            .then(run)
            .then(resolve, reject)
            .finally(() => {
              running -= 1;
              pump();
            });
        },
      };
      signal?.addEventListener('abort', leave, { once: true });
      queue.push(waiter);
      pump();
    });
}
