import { describe, expect, it } from 'vitest';
import type { PermissionAnswer } from './backend';
import { installPageNotification } from './page-notification';
import { scriptedBackend } from './testing';

interface PageNotification {
  permission: string;
  requestPermission(): Promise<PermissionAnswer>;
  new (title: string, options?: { body?: string }): { title: string; body: string };
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

function setUp(query: Promise<PermissionAnswer>, request: PermissionAnswer[] = []) {
  const shown: [string, string][] = [];
  const backend = scriptedBackend({
    notificationPermission: () => query,
    requestNotificationPermission: async () => request.shift() ?? 'denied',
    notify: async (title, body) => {
      shown.push([title, body]);
    },
  });
  const page: { Notification?: PageNotification } = {};
  installPageNotification(page, () => backend);
  if (!page.Notification) throw new Error('not installed');
  return { Notification: page.Notification, shown };
}

const settled = () => new Promise((done) => setTimeout(done, 0));

describe('the page-side Notification', () => {
  it('reads "default" until the host answers the query made at once, then the answer', async () => {
    const query = deferred<PermissionAnswer>();
    const { Notification } = setUp(query.promise);
    expect(Notification.permission).toBe('default');
    query.resolve('granted');
    await settled();
    expect(Notification.permission).toBe('granted');
  });

  it('keeps "default" when the host has not decided', async () => {
    const { Notification } = setUp(Promise.resolve('prompt'));
    await settled();
    expect(Notification.permission).toBe('default');
  });

  it('takes the answer of requestPermission, except that a prompt leaves "default"', async () => {
    const cases: [PermissionAnswer, string][] = [
      ['granted', 'granted'],
      ['denied', 'denied'],
      ['prompt', 'default'],
      ['prompt-with-rationale', 'default'],
    ];
    for (const [answer, permission] of cases) {
      const { Notification } = setUp(Promise.resolve('denied'), [answer]);
      await settled();
      await expect(Notification.requestPermission()).resolves.toBe(answer);
      expect(Notification.permission).toBe(permission);
    }
  });

  it('refuses assignment of permission with "Readonly property"', async () => {
    const { Notification } = setUp(Promise.resolve('denied'));
    await settled();
    expect(() => {
      Notification.permission = 'granted';
    }).toThrow('Readonly property');
    expect(Notification.permission).toBe('denied');
  });

  it('shows a notification when one is constructed', async () => {
    const { Notification, shown } = setUp(Promise.resolve('granted'));
    new Notification('Episode baru', { body: 'One Piece episode 1100' });
    new Notification('Tanpa isi');
    await settled();
    expect(shown).toEqual([
      ['Episode baru', 'One Piece episode 1100'],
      ['Tanpa isi', ''],
    ]);
  });
});
