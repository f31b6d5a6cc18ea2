import type { HostBackend } from './backend';

export type { HostBackend, HostRequestInit } from './backend';

let installed: HostBackend | null = null;

/** Puts the backend in place: the bridge inside the app window, a scripted one in tests. */
export function installHostBackend(backend: HostBackend): void {
  installed = backend;
}

export function currentHost(): HostBackend {
  if (!installed) throw new Error('Host belum siap.');
  return installed;
}
