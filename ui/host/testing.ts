import type { HostBackend } from './backend';
import { installHostBackend } from './index';

/**
 * A backend for tests: the given operations, every other one failing with a clear text, so a test
 * states exactly which host behaviour it relies on.
 */
export function scriptedBackend(operations: Partial<HostBackend>): HostBackend {
  const missing = (name: string) => () => Promise.reject(new Error(`scripted host: ${name} not scripted`));
  return {
    invoke: missing('invoke'),
    fetch: missing('fetch'),
    notificationPermission: missing('notificationPermission'),
    requestNotificationPermission: missing('requestNotificationPermission'),
    notify: missing('notify'),
    openDialog: missing('openDialog'),
    saveDialog: missing('saveDialog'),
    readFile: missing('readFile'),
    writeTextFile: missing('writeTextFile'),
    openUrl: missing('openUrl'),
    checkUpdate: missing('checkUpdate'),
    downloadAndInstallUpdate: missing('downloadAndInstallUpdate'),
    relaunch: missing('relaunch'),
    ...operations,
  };
}

/** Installs a scripted backend as the host of the interface under test. */
export function installFakeHost(operations: Partial<HostBackend>): HostBackend {
  const host = scriptedBackend(operations);
  installHostBackend(host);
  return host;
}
