import { notificationPermission, requestNotificationPermission, showNotification } from '../../host';
import type { ReleaseNotification } from './announcements';

/** Asks for permission only when it is not granted yet. */
export async function notificationsAllowed(): Promise<boolean> {
  if ((await notificationPermission()) === 'granted') return true;
  return (await requestNotificationPermission()) === 'granted';
}

/** Sends the records one after another; any failure ends the batch silently and nothing is retried. */
export async function notifyReleases(records: readonly ReleaseNotification[]): Promise<void> {
  try {
    if (!(await notificationsAllowed())) return;
    for (const { title, body, path } of records) {
      await showNotification(title, body, path);
    }
  } catch {
    // Notifications are a courtesy: the totals are already recorded as announced.
  }
}
