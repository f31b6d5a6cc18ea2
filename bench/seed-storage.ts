import type { AppWindow } from '../e2e/support/app-window';

/**
 * Stores `entries` in the app's local storage and checks that a fresh document reads them back.
 * The window may still show its first, blank document when it is handed over, whose storage is
 * not the app's: so the app's page is opened first.
 */
export async function seedStorage(app: AppWindow, entries: Record<string, string>): Promise<void> {
  await app.navigate('app://localhost/');
  await app.execute(
    'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
    entries,
  );
  await app.navigate('app://localhost/');
  const kept = await app.execute<boolean>(
    'return Object.entries(arguments[0]).every(([key, value]) => localStorage.getItem(key) === value)',
    entries,
  );
  if (!kept) throw new Error('the app did not keep the local storage it was given');
}
