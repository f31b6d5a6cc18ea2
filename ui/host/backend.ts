// What the interface needs from the native host. The bridge implements it inside the app window;
// tests and the browser harness install their own implementation with `installHostBackend`.

export interface HostRequestInit {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
  signal?: AbortSignal;
}

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface UpdateInfo {
  version: string;
  notes: string | null;
  date: string | null;
  /** Present when this copy cannot replace itself (installed by the package manager): where to get the release instead. */
  releasePage?: string;
}

export type PermissionAnswer = 'granted' | 'denied' | 'default' | 'prompt' | 'prompt-with-rationale';

/** The host's own copy of the library record, on the disk once `keep` resolves. */
export interface LibraryCopy {
  keep(text: string): Promise<void>;
  /** The kept text, or null when none was kept yet. */
  read(): Promise<string | null>;
}

export interface HostBackend {
  /** Runs one of the host's own commands; resolves with its answer (null on success). */
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  /**
   * HTTP through the host, free of the web view's cross-origin rules; https only. Resolves once
   * the head has arrived; the body streams. An aborted signal rejects with the signal's reason,
   * before or during the body.
   */
  fetch(url: string, init?: HostRequestInit): Promise<Response>;
  notificationPermission(): Promise<PermissionAnswer>;
  requestNotificationPermission(): Promise<PermissionAnswer>;
  /** The one notification route; `path` is the in-app page a click on it opens (null: none). */
  notify(title: string, body: string, path: string | null): Promise<void>;
  /** One file; null when the user cancels. The picked path becomes readable and writable. */
  openDialog(filters: FileFilter[]): Promise<string | null>;
  saveDialog(filters: FileFilter[], defaultName: string): Promise<string | null>;
  readFile(path: string): Promise<Uint8Array>;
  writeTextFile(path: string, text: string): Promise<void>;
  openUrl(url: string): Promise<void>;
  /** Null when the manifest offers nothing newer; fails otherwise ("valid release JSON" when no manifest). */
  checkUpdate(): Promise<UpdateInfo | null>;
  downloadAndInstallUpdate(): Promise<void>;
  relaunch(): Promise<void>;
  /** Absent where the host keeps no copy (tests, the browser harness): local storage alone holds the library. */
  libraryCopy?: LibraryCopy;
}
