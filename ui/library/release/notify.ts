import { currentHost } from '../../host';
import type { ReleaseNotification } from './announcements';

/** Asks for permission only when it is not granted yet. */
export async function notificationsAllowed(): Promise<boolean> {
  const host = currentHost();
  if ((await host.notificationPermission()) === 'granted') return true;
  return (await host.requestNotificationPermission()) === 'granted';
}

/** Sends the records one after another; any failure ends the batch silently and nothing is retried. */
export async function notifyReleases(records: readonly ReleaseNotification[]): Promise<void> {
  try {
    if (!(await notificationsAllowed())) return;
    for (const { title, body, path } of records) {
      await currentHost().invoke('show_notification', { title, body, path });
    }
  } catch {
    // Notifications are a courtesy: the totals are already recorded as announced.
  }
}
