import { afterEach, beforeEach, vi } from 'vitest';
import { commitLibrary, getLibrary, loadLibrary, subscribeLibrary } from '../store';
import { emptyLibrary, type Library } from '../types';

/** A fresh empty store for each test, and a probe of what each operation wrote and announced. */
export function freshLibraryEachTest(initial: Partial<Library> = {}) {
  const probe = { writes: 0, notifications: 0 };
  let stop = () => {};
  beforeEach(() => {
    localStorage.clear();
    loadLibrary();
    commitLibrary({ ...emptyLibrary(), ...initial });
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
      // The record's own writes; its commit time rides along under a key of its own.
      if (key === 'nontaru:library') probe.writes += 1;
      setItem.call(this, key, value);
    });
    probe.writes = 0;
    probe.notifications = 0;
    stop = subscribeLibrary(() => (probe.notifications += 1));
  });
  afterEach(() => stop());
  return probe;
}

/** Runs an operation and tells whether it changed the record, wrote it and called listeners. */
export function effectOf(probe: { writes: number; notifications: number }, operation: () => void) {
  const before = getLibrary();
  const writes = probe.writes;
  const notifications = probe.notifications;
  operation();
  return {
    changed: getLibrary() !== before,
    wrote: probe.writes - writes,
    notified: probe.notifications - notifications,
  };
}
