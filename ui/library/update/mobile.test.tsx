import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../../host/testing';
import { checkForUpdate } from './check';
import { UpdateButton } from './UpdateButton';

// The user agent is read once when the modules load, so it is faked before they are imported.
vi.hoisted(() => {
  Object.defineProperty(navigator, 'userAgent', {
    value: 'Mozilla/5.0 (Linux; android 14; Pixel 8) AppleWebKit/537.36',
    configurable: true,
  });
});

afterEach(cleanup);

describe('on a mobile host', () => {
  it('checks the release API instead of the updater', async () => {
    const apk = 'https://github.com/veltra/sinelaya/releases/download/v0.5.0/sinelaya.apk';
    const release = { tag_name: 'v0.5.0', assets: [{ name: 'sinelaya.apk', browser_download_url: apk }] };
    const host = installFakeHost({ fetch: vi.fn(async () => Response.json(release)) });
    await expect(checkForUpdate()).resolves.toMatchObject({ version: '0.5.0' });
    expect(host.fetch).toHaveBeenCalledTimes(1);
  });

  it('offers the package download', () => {
    render(<UpdateButton offer={{ version: '0.5.0', install: async () => {} }} />);
    expect(screen.getByRole('button').textContent).toBe('Unduh APK');
  });
});
