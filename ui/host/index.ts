import type { FileFilter, HostBackend, HostRequestInit, LibraryCopy, PermissionAnswer, UpdateInfo } from './backend';
import { bridgeAvailable, callBridge, listenToBridge } from './bridge';
import { createBridgeBackend } from './bridge-backend';
import { installPageNotification } from './page-notification';

export type { FileFilter, HostBackend, HostRequestInit, LibraryCopy, PermissionAnswer, UpdateInfo } from './backend';

let installed: HostBackend | null = null;

/** Puts the backend in place: the bridge inside the app window, a scripted one in tests. */
export function installHostBackend(backend: HostBackend): void {
  installed = backend;
}

export function currentHost(): HostBackend {
  if (!installed && bridgeAvailable()) installed = createBridgeBackend(callBridge);
  if (!installed) throw new Error('Host belum siap.');
  return installed;
}

/** The host's durable copy of the library, where there is a host that keeps one. */
export function hostLibraryCopy(): LibraryCopy | null {
  if (!installed && !bridgeAvailable()) return null;
  return currentHost().libraryCopy ?? null;
}

/** Runs one of the host's own commands. */
export function invoke(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  return currentHost().invoke(command, args);
}

/** Shows a desktop notification; a click on it opens `path` in the window. */
export function showNotification(title: string, body: string, path: string | null = null): Promise<void> {
  return currentHost().notify(title, body, path);
}

/** Stores the watch-list text for a watcher outside the interface. */
export async function saveWatchlist(json: string): Promise<void> {
  await invoke('save_watchlist', { json });
}

/** HTTP through the host (https only), free of the web view's cross-origin rules. */
export function hostFetch(url: string, init?: HostRequestInit): Promise<Response> {
  return currentHost().fetch(url, init);
}

export const notificationPermission = (): Promise<PermissionAnswer> => currentHost().notificationPermission();
export const requestNotificationPermission = (): Promise<PermissionAnswer> =>
  currentHost().requestNotificationPermission();
export const openDialog = (filters: FileFilter[]): Promise<string | null> => currentHost().openDialog(filters);
export const saveDialog = (filters: FileFilter[], defaultName: string): Promise<string | null> =>
  currentHost().saveDialog(filters, defaultName);
export const readFile = (path: string): Promise<Uint8Array> => currentHost().readFile(path);
export const readTextFile = async (path: string): Promise<string> => new TextDecoder().decode(await readFile(path));
export const writeTextFile = (path: string, text: string): Promise<void> => currentHost().writeTextFile(path, text);
export const openUrl = (url: string): Promise<void> => currentHost().openUrl(url);
export const checkUpdate = (): Promise<UpdateInfo | null> => currentHost().checkUpdate();
export const downloadAndInstallUpdate = (): Promise<void> => currentHost().downloadAndInstallUpdate();
export const relaunch = (): Promise<void> => currentHost().relaunch();

// Inside the app window the page gets the host-backed `Notification` and hears host events as soon
// as this module loads.
if (bridgeAvailable()) {
  installPageNotification(globalThis, currentHost);
  listenToBridge();
}
