import type { BridgeCall } from './bridge';
import type { FileFilter, HostBackend, PermissionAnswer, UpdateInfo } from './backend';
import { bytesFromBase64 } from './base64';
import { fetchThroughBridge } from './bridge-fetch';
import { asRecord, field, isBoolean, isString, isStringOrNull } from './narrow';

const PERMISSION_ANSWERS: readonly string[] = ['granted', 'denied', 'default', 'prompt', 'prompt-with-rationale'];

function asPermission(value: unknown): PermissionAnswer {
  if (typeof value === 'string' && PERMISSION_ANSWERS.includes(value)) return value as PermissionAnswer;
  throw new Error('Jawaban host tidak valid (izin notifikasi).');
}

function asPickedPath(value: unknown): string | null {
  if (value === null || typeof value === 'string') return value;
  throw new Error('Jawaban host tidak valid (dialog).');
}

function asUpdate(value: unknown): UpdateInfo | null {
  if (value === null) return null;
  const record = asRecord(value, 'updater.check');
  return {
    version: field(record, 'version', isString),
    notes: field(record, 'notes', isStringOrNull),
    date: field(record, 'date', isStringOrNull),
    ...(field(record, 'installable', isBoolean) ? {} : { releasePage: field(record, 'releasePage', isString) }),
  };
}

/** The host as seen through the bridge of the app window. */
export function createBridgeBackend(call: BridgeCall): HostBackend {
  const nothing = async (command: string, args?: Record<string, unknown>) => {
    await call(command, args);
  };
  return {
    invoke: (command, args) => call(command, args),
    fetch: (url, init) => fetchThroughBridge(call, url, init),
    notificationPermission: async () => asPermission(await call('notification.permission_state')),
    requestNotificationPermission: async () => asPermission(await call('notification.request_permission')),
    notify: (title, body, path) => nothing('show_notification', { title, body, path }),
    openDialog: async (filters: FileFilter[]) => asPickedPath(await call('dialog.open', { filters })),
    saveDialog: async (filters: FileFilter[], defaultName: string) =>
      asPickedPath(await call('dialog.save', { filters, defaultName })),
    readFile: async (path) =>
      bytesFromBase64(field(asRecord(await call('fs.read_file', { path }), 'fs.read_file'), 'data', isString)),
    writeTextFile: (path, text) => nothing('fs.write_text_file', { path, text }),
    openUrl: (url) => nothing('opener.open_url', { url }),
    checkUpdate: async () => asUpdate(await call('updater.check')),
    downloadAndInstallUpdate: () => nothing('updater.download_and_install'),
    relaunch: () => nothing('process.restart'),
    libraryCopy: {
      keep: (text) => nothing('library.keep_copy', { text }),
      read: async () =>
        field(asRecord(await call('library.read_copy'), 'library.read_copy'), 'text', isStringOrNull),
    },
  };
}
