import { installHostBackend, type HostBackend } from '../../host';
import { scriptedBackend } from '../../host/testing';

/** Installs a host whose given parts answer as scripted; every other call fails. */
export function installFakeHost(parts: Partial<HostBackend>): HostBackend {
  const host = scriptedBackend(parts);
  installHostBackend(host);
  return host;
}
