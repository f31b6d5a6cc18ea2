import { describe, expect, it } from 'vitest';
import { createBridgeBackend } from './bridge-backend';

describe('bridge backend answers', () => {
  it.each([['granted'], ['prompt-with-rationale']])('passes the permission state %j on', async (state) => {
    await expect(createBridgeBackend(async () => state).notificationPermission()).resolves.toBe(state);
  });

  it.each([['maybe'], [null], [true]])('refuses the permission answer %j', async (answer) => {
    const backend = createBridgeBackend(async () => answer);
    await expect(backend.notificationPermission()).rejects.toThrow('Jawaban host tidak valid (izin notifikasi).');
    await expect(backend.requestNotificationPermission()).rejects.toThrow('Jawaban host tidak valid (izin notifikasi).');
  });
});

describe('the update check answer', () => {
  const answer = { version: '0.5.0', notes: null, date: null, releasePage: 'https://example.test/rilis' };

  it.each([
    ['installs in place', { ...answer, installable: true }, undefined],
    ['cannot replace itself', { ...answer, installable: false }, 'https://example.test/rilis'],
  ])('carries the release page only when this copy %s', async (_, value, releasePage) => {
    const update = await createBridgeBackend(async () => value).checkUpdate();
    expect(update?.releasePage).toBe(releasePage);
  });

  it('refuses an answer that does not say whether this copy can install', async () => {
    await expect(createBridgeBackend(async () => answer).checkUpdate()).rejects.toThrow(
      'Jawaban host tidak valid (installable).',
    );
  });
});
