import type { HostBackend } from './backend';

let installed: HostBackend | null = null;

/** The bridge installs itself at start; tests and harnesses install a scripted backend. */
export function installHostBackend(backend: HostBackend): void {
  installed = backend;
}

export function currentHost(): HostBackend {
  if (!installed) throw new Error('Host belum siap.');
  return installed;
}
