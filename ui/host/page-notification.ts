import type { HostBackend, PermissionAnswer } from './backend';

type PagePermission = 'default' | 'granted' | 'denied';

const decided = (answer: PermissionAnswer): answer is 'granted' | 'denied' =>
  answer === 'granted' || answer === 'denied';

/**
 * Puts a `Notification` backed by the host on `target` (the web view's own one never gets a
 * permission here). It reads "default" until the host has answered the query made right away.
 */
export function installPageNotification(target: object, host: () => HostBackend): void {
  let permission: PagePermission = 'default';

  class HostNotification {
    readonly title: string;
    readonly body: string;

    constructor(title: string, options: { body?: string } = {}) {
      this.title = String(title);
      this.body = options.body ?? '';
      void host()
        .notify(this.title, this.body, null)
        .catch(() => undefined);
    }

    static get permission(): PagePermission {
      return permission;
    }

    static set permission(_value: unknown) {
      throw new Error('Readonly property');
    }

    static async requestPermission(): Promise<PermissionAnswer> {
      const answer = await host().requestNotificationPermission();
      permission = decided(answer) ? answer : 'default';
      return answer;
    }
  }

  Object.defineProperty(target, 'Notification', { value: HostNotification, configurable: true, writable: true });
  void host()
    .notificationPermission()
    .then((answer) => {
      if (decided(answer)) permission = answer;
    })
    .catch(() => undefined);
}
