import { describe, expect, it } from 'vitest';
import type { PermissionAnswer } from '../../host/backend';
import { installFakeHost } from '../../host/testing';
import { notifyReleases } from './notify';

const records = [
  { title: 'A', body: '1 episode baru sudah rilis', path: '/anime/a' },
  { title: 'M', body: '2 chapter baru sudah rilis', path: '/manga/m' },
];

function notificationHost(state: PermissionAnswer, answer: PermissionAnswer, failOn = '') {
  const calls: unknown[] = [];
  installFakeHost({
    notificationPermission: async () => (calls.push('state'), state),
    requestNotificationPermission: async () => (calls.push('request'), answer),
    notify: async (title, body, path) => {
      calls.push({ title, body, path });
      if (title === failOn) throw 'dbus gone';
    },
  });
  return calls;
}

describe('notifyReleases', () => {
  it('sends every record in order once permission is granted, without asking again', async () => {
    const calls = notificationHost('granted', 'denied');
    await notifyReleases(records);
    expect(calls).toEqual(['state', records[0], records[1]]);
  });

  it.each([
    ['undecided, then granted', 'default', 'granted', true],
    ['denied, then granted on request', 'denied', 'granted', true],
    ['undecided, then dismissed', 'default', 'prompt', false],
    ['denied', 'denied', 'denied', false],
  ] as const)('permission %s', async (_, state, answer, sent) => {
    const calls = notificationHost(state, answer);
    await notifyReleases(records);
    expect(calls.slice(0, 2)).toEqual(['state', 'request']);
    expect(calls.length > 2).toBe(sent);
  });

  it('ends the batch quietly at the first failure', async () => {
    const calls = notificationHost('granted', 'granted', 'A');
    await expect(notifyReleases(records)).resolves.toBeUndefined();
    expect(calls).toEqual(['state', records[0]]);
  });

  it('swallows a failing permission question', async () => {
    installFakeHost({ notificationPermission: () => Promise.reject('no bus') });
    await expect(notifyReleases(records)).resolves.toBeUndefined();
  });
});
