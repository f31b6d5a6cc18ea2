import { describe, expect, it } from 'vitest';
import { entryScroll, restoreScroll, type FrameScheduler } from './scrollRestore';

/** A scroll area whose content grows by `growth` px per frame; offsets clamp to its height. */
function growingArea(height: number, growth: number) {
  let top = 0;
  const area = {
    height,
    get scrollTop() {
      return top;
    },
    set scrollTop(value: number) {
      top = Math.min(value, area.height);
    },
  };
  const queue = new Map<number, () => void>();
  let nextHandle = 1;
  const frames: FrameScheduler = {
    request: (callback) => {
      queue.set(nextHandle, callback);
      return nextHandle++;
    },
    cancel: (handle) => queue.delete(handle),
  };
  const runFrames = (count: number) => {
    for (let run = 0; run < count; run += 1) {
      area.height += growth;
      const due = [...queue.values()];
      queue.clear();
      for (const callback of due) callback();
    }
  };
  return { area, frames, runFrames, pending: () => queue.size };
}

describe('restoreScroll', () => {
  it('reaches an offset at once when the content is tall enough', () => {
    const { area, frames, pending } = growingArea(5000, 0);
    restoreScroll(area, 3000, frames);
    expect(area.scrollTop).toBe(3000);
    expect(pending()).toBe(0);
  });

  it('keeps trying on later frames while the content arrives', () => {
    const { area, frames, runFrames, pending } = growingArea(800, 1000);
    restoreScroll(area, 3000, frames);
    expect(area.scrollTop).toBe(800);
    runFrames(3);
    expect(area.scrollTop).toBe(3000);
    expect(pending()).toBe(0);
  });

  it('gives up after 60 tries in all', () => {
    const { area, frames, runFrames, pending } = growingArea(100, 10);
    restoreScroll(area, 3000, frames);
    runFrames(58);
    expect(pending()).toBe(1);
    runFrames(1);
    expect(pending()).toBe(0);
    expect(area.scrollTop).toBe(100 + 59 * 10);
  });

  it('stops when cancelled, as when the history entry changes again', () => {
    const { area, frames, runFrames } = growingArea(800, 1000);
    const cancel = restoreScroll(area, 3000, frames);
    cancel();
    runFrames(3);
    expect(area.scrollTop).toBe(800);
  });
});

describe('entryScroll', () => {
  it.each([
    ['back to an entry with a stored offset', true, 3000, true, { kind: 'restore', offset: 3000 }],
    ['back to an entry of the same path', true, 200, false, { kind: 'restore', offset: 200 }],
    ['back to an entry never scrolled', true, undefined, true, { kind: 'top' }],
    ['a new page', false, undefined, true, { kind: 'top' }],
    ['a new page whose key was seen before', false, 500, true, { kind: 'top' }],
    ['a new entry changing only the query string', false, undefined, false, { kind: 'keep' }],
  ] as const)('%s', (_, throughHistory, stored, pathChanged, expected) => {
    expect(entryScroll(throughHistory, stored, pathChanged)).toEqual(expected);
  });
});
