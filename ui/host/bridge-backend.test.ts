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
