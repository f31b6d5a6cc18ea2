import { installHostBackend, type HostBackend } from '../../host';

function notScripted(): Promise<never> {
  return Promise.reject(new Error('Not scripted in this test.'));
}

/** Installs a host whose given parts answer as scripted; every other call fails. */
export function installFakeHost(parts: Partial<HostBackend>): HostBackend {
  const host: HostBackend = {
    invoke: notScripted,
    fetch: notScripted,
    notificationPermission: notScripted,
    requestNotificationPermission: notScripted,
    notify: notScripted,
    openDialog: notScripted,
    saveDialog: notScripted,
    readFile: notScripted,
    writeTextFile: notScripted,
    openUrl: notScripted,
    checkUpdate: notScripted,
    downloadAndInstallUpdate: notScripted,
    relaunch: notScripted,
    ...parts,
  };
  installHostBackend(host);
  return host;
}
