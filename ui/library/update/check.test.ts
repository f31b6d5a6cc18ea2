import { describe, expect, it } from 'vitest';
import type { HostRequestInit } from '../../host';
import { installFakeHost } from '../../host/testing';
import { checkDesktopUpdate, checkForUpdate, checkMobileRelease } from './check';
import { RELEASE_API_URL } from './settings';

describe('checkDesktopUpdate', () => {
  it.each([
    ['no manifest published', () => Promise.reject('Could not fetch a valid release JSON from the remote')],
    ['no manifest, as an error', () => Promise.reject(new Error('Could not fetch a valid release JSON'))],
    ['the same version', () => Promise.resolve(null)],
  ])('yields nothing for %s', async (_, checkUpdate) => {
    installFakeHost({ checkUpdate });
    await expect(checkDesktopUpdate()).resolves.toBeNull();
  });

  it('fails with any other failure unchanged', async () => {
    installFakeHost({ checkUpdate: () => Promise.reject('error sending request') });
    await expect(checkDesktopUpdate()).rejects.toBe('error sending request');
  });

  it('offers the version and installs, then restarts', async () => {
    const steps: string[] = [];
    installFakeHost({
      checkUpdate: async () => ({ version: '0.5.0', notes: null, date: null }),
      downloadAndInstallUpdate: async () => void steps.push('install'),
      relaunch: async () => void steps.push('relaunch'),
    });
    const offer = await checkDesktopUpdate();
    expect(offer?.version).toBe('0.5.0');
    await offer?.install();
    expect(steps).toEqual(['install', 'relaunch']);
  });

  it('offers the release page instead of installing when this copy cannot replace itself', async () => {
    const steps: string[] = [];
    installFakeHost({
      checkUpdate: async () => ({
        version: '0.5.0',
        notes: null,
        date: null,
        releasePage: 'https://example.test/rilis',
      }),
      downloadAndInstallUpdate: async () => void steps.push('install'),
      relaunch: async () => void steps.push('relaunch'),
      openUrl: async (url) => void steps.push(`open ${url}`),
    });
    const offer = await checkDesktopUpdate();
    expect(offer).toMatchObject({ version: '0.5.0', releasePage: 'https://example.test/rilis' });
    await offer?.install();
    expect(steps).toEqual(['open https://example.test/rilis']);
  });

  it('does not restart after a failed installation', async () => {
    const steps: string[] = [];
    installFakeHost({
      checkUpdate: async () => ({ version: '0.5.0', notes: null, date: null }),
      downloadAndInstallUpdate: () => Promise.reject('signature did not verify'),
      relaunch: async () => void steps.push('relaunch'),
    });
    const offer = await checkDesktopUpdate();
    await expect(offer?.install()).rejects.toBe('signature did not verify');
    expect(steps).toEqual([]);
  });

  it('is the check this desktop host runs', async () => {
    installFakeHost({ checkUpdate: async () => ({ version: '0.6.0', notes: null, date: null }) });
    await expect(checkForUpdate()).resolves.toMatchObject({ version: '0.6.0' });
  });
});

const apk = {
  name: 'sinelaya-0.5.0.apk',
  browser_download_url: 'https://github.com/veltra/sinelaya/releases/0.5.0.apk',
};

function releaseHost(status: number, body: unknown) {
  const requests: [string, HostRequestInit | undefined][] = [];
  const opened: string[] = [];
  installFakeHost({
    fetch: async (url, init) => {
      requests.push([url, init]);
      return new Response(typeof body === 'string' ? body : JSON.stringify(body), { status });
    },
    openUrl: async (url) => void opened.push(url),
  });
  return { requests, opened };
}

describe('checkMobileRelease', () => {
  it('offers a newer tagged package from the site itself and opens it to install', async () => {
    const outside = { name: 'a.apk', browser_download_url: 'https://mirror.example/a.apk' };
    const notes = { name: 'notes.txt', browser_download_url: 'https://github.com/notes.txt' };
    const { requests, opened } = releaseHost(200, { tag_name: 'v0.5.0', assets: [outside, notes, apk] });
    const offer = await checkMobileRelease();
    expect(requests).toEqual([
      [RELEASE_API_URL, { headers: { Accept: 'application/vnd.github+json', 'User-Agent': 'Sinelaya' } }],
    ]);
    expect(offer?.version).toBe('0.5.0');
    await offer?.install();
    expect(opened).toEqual([apk.browser_download_url]);
  });

  it.each([
    ['no release (404)', 404, ''],
    [
      'a package only outside the prefix',
      200,
      { tag_name: 'v9.0.0', assets: [{ ...apk, browser_download_url: 'https://evil.example/x.apk' }] },
    ],
    [
      'a prefix look-alike host',
      200,
      { tag_name: 'v9.0.0', assets: [{ ...apk, browser_download_url: 'https://github.com.evil/x.apk' }] },
    ],
    ['no tag', 200, { assets: [apk] }],
    ['a tag that is not text', 200, { tag_name: 9, assets: [apk] }],
    ['no package', 200, { tag_name: 'v9.0.0', assets: [{ ...apk, name: 'sinelaya.zip' }] }],
    ['assets that are not a list', 200, { tag_name: 'v9.0.0', assets: apk }],
    ['the running version', 200, { tag_name: 'v0.4.0', assets: [apk] }],
  ])('yields nothing for %s', async (_, status, body) => {
    releaseHost(status, body);
    await expect(checkMobileRelease()).resolves.toBeNull();
  });

  it.each([
    [403, 'GitHub mengembalikan error (403).'],
    [500, 'GitHub mengembalikan error (500).'],
  ])('fails on status %i', async (status, message) => {
    releaseHost(status, { message: 'rate limited' });
    await expect(checkMobileRelease()).rejects.toThrow(message);
  });

  it('fails on a body that is not JSON', async () => {
    releaseHost(200, '<html>');
    await expect(checkMobileRelease()).rejects.toThrow(SyntaxError);
  });
});
