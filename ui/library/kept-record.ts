import { useSyncExternalStore } from 'react';

/**
 * A small record of its own under one local-storage key, beside the library: read once at start,
 * changed only through `commit`, which stores the whole record and then calls every listener.
 */
export interface KeptRecord<T> {
  get(): T;
  subscribe(listener: () => void): () => void;
  /** Reads the stored record; anything unreadable gives the empty one and stays stored until the next commit. */
  load(): void;
  /** A refused write keeps the change in memory and on screen; false tells the caller it was not stored. */
  commit(next: T): boolean;
  /** All or nothing: the record changes only when it could be stored. */
  commitStored(next: T): boolean;
  /** Whether the record in memory holds changes that local storage refused. */
  unsaved(): boolean;
}

export function keptRecord<T>(key: string, sanitize: (value: unknown) => T | null, empty: () => T): KeptRecord<T> {
  let current = empty();
  let unsaved = false;
  const listeners = new Set<() => void>();
  const stored = (): unknown => {
    try {
      return JSON.parse(localStorage.getItem(key) ?? 'null');
    } catch {
      return null;
    }
  };
  const notify = () => {
    for (const listener of listeners) listener();
  };
  const write = (record: T): boolean => {
    try {
      localStorage.setItem(key, JSON.stringify(record));
      return true;
    } catch {
      return false;
    }
  };
  return {
    get: () => current,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    load() {
      current = sanitize(stored()) ?? empty();
      unsaved = false;
    },
    commit(next) {
      if (next === current) return !unsaved;
      current = next;
      unsaved = !write(next);
      notify();
      return !unsaved;
    },
    commitStored(next) {
      if (!write(next)) return false;
      current = next;
      unsaved = false;
      notify();
      return true;
    },
    unsaved: () => unsaved,
  };
}

/** The record's current value; the component redraws after every commit. */
export function useKeptRecord<T>(record: KeptRecord<T>): T {
  return useSyncExternalStore(record.subscribe, record.get);
}
