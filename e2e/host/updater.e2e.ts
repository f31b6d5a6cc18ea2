import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { makeRelease } from '../../tools/release';
import { AppWindow, TEST_BINARY } from '../support/app-window';
import { callBridge } from './bridge-call';
import { loopbackHttps, type LoopbackHttps } from './loopback-https';

// The release script's output, served on loopback, installed by the real app over a copy of itself.
const work = mkdtempSync(join(tmpdir(), 'snl-release-'));
const served = new Map<string, string>();
let server: LoopbackHttps;

const key = (name: string) => {
  execFileSync('minisign', ['-G', '-W', '-p', join(work, `${name}.pub`), '-s', join(work, `${name}.key`)], {
    stdio: 'ignore',
  });
  return join(work, `${name}.key`);
};
const publish = (folder: string) => {
  const files = makeRelease({
    version: '0.4.1',
    key: join(work, `${folder}.key`),
    baseUrl: `${server.origin}/${folder}`,
    notes: 'Perbaikan kecil',
    program: '/bin/true',
    out: join(work, folder),
  });
  served.set(`/${folder}/${basename(files.bundle)}`, files.bundle);
  served.set(`/${folder}/latest.json`, files.manifest);
};

beforeAll(async () => {
  server = await loopbackHttps((request, response) => {
    const file = served.get(request.url ?? '');
    if (!file) {
      response.writeHead(404).end('tidak ada');
      return;
    }
    response.end(readFileSync(file));
  });
  key('release');
  key('stranger');
  publish('release');
  publish('stranger');
});
afterAll(() => server.close());

describe("the updater with a release made by the release script", () => {
  it('offers the newer version, refuses a bundle of another key and installs a verified one', async () => {
    const folder = join(work, 'app');
    mkdirSync(folder);
    const program = join(folder, 'sinelaya-test');
    copyFileSync(TEST_BINARY, program);
    const app = await AppWindow.launch({
      binary: program,
      env: {
        SNL_TEST_CA_FILE: server.caFile,
        SNL_TEST_UPDATE_ENDPOINT: `${server.origin}/release/latest.json`,
        SNL_TEST_UPDATE_PUBLIC_KEY: readFileSync(join(work, 'release.pub')).toString('base64'),
      },
    });
    try {
      served.set('/release/latest.json', join(work, 'stranger', 'latest.json'));
      expect(await callBridge(app, 'updater.check')).toMatchObject({ ok: true, value: { version: '0.4.1' } });
      expect(await callBridge(app, 'updater.download_and_install')).toMatchObject({
        ok: false,
        error: 'signature: made with another key',
      });
      expect(readFileSync(program).equals(readFileSync(TEST_BINARY))).toBe(true);

      served.set('/release/latest.json', join(work, 'release', 'latest.json'));
      expect(await callBridge(app, 'updater.check')).toEqual({
        ok: true,
        value: {
          version: '0.4.1',
          notes: 'Perbaikan kecil',
          date: expect.stringMatching(/^\d{4}-\d\d-\d\dT/),
          installable: true,
          releasePage: 'https://github.com/veltra/sinelaya/releases/latest',
        },
      });
      expect(await callBridge(app, 'updater.download_and_install')).toEqual({ ok: true, value: null });
      expect(readFileSync(program).equals(readFileSync('/bin/true'))).toBe(true);
    } finally {
      await app.close();
    }
  });

  it('answers with the "valid release JSON" text when nothing is published', async () => {
    const app = await AppWindow.launch({
      env: { SNL_TEST_CA_FILE: server.caFile, SNL_TEST_UPDATE_ENDPOINT: `${server.origin}/nothing/latest.json` },
    });
    try {
      const answer = await callBridge(app, 'updater.check');
      expect(answer).toMatchObject({ ok: false, error: expect.stringContaining('valid release JSON') });
    } finally {
      await app.close();
    }
  });
});
