import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { makeRelease } from '../../tools/release';
import { callBridge } from '../host/bridge-call';
import { loopbackHttps, type LoopbackHttps } from '../host/loopback-https';
import { Shell } from '../page-models/shell';
import { AppWindow } from '../support/app-window';

// The start-up check through the real updater, against a release made by the release script.
describe('the update banner in the real window', () => {
  const work = mkdtempSync(join(tmpdir(), 'snl-banner-'));
  let manifest: string | null = null;
  let server: LoopbackHttps;
  let app: AppWindow | undefined;

  beforeAll(async () => {
    server = await loopbackHttps((request, response) => {
      if (request.url === '/latest.json' && manifest) response.end(manifest);
      else response.writeHead(404).end('tidak ada');
    });
    execFileSync('minisign', ['-G', '-W', '-p', join(work, 'release.pub'), '-s', join(work, 'release.key')], {
      stdio: 'ignore',
    });
  });
  afterAll(() => server.close());
  afterEach(async () => {
    await app?.close();
    app = undefined;
  });

  function publish(version: string) {
    const files = makeRelease({
      version,
      key: join(work, 'release.key'),
      baseUrl: server.origin,
      notes: 'Perbaikan kecil',
      program: '/bin/true',
      out: join(work, version),
    });
    manifest = readFileSync(files.manifest, 'utf8');
  }

  function launch() {
    return AppWindow.launch({
      env: {
        SNL_TEST_CA_FILE: server.caFile,
        SNL_TEST_UPDATE_ENDPOINT: `${server.origin}/latest.json`,
        SNL_TEST_UPDATE_PUBLIC_KEY: readFileSync(join(work, 'release.pub')).toString('base64'),
      },
    });
  }

  it('announces a newer release at start and goes away with "Nanti"', async () => {
    publish('0.4.1');
    app = await launch();
    const shell = new Shell(app);
    await shell.updateBanner().waitFor({ state: 'attached' });
    expect(await shell.updateBanner().evaluate('return element.textContent;')).toBe(
      'Sinelaya 0.4.1 sudah tersedia.PerbaruiNanti',
    );
    await shell.dismissUpdate();
    await shell.updateBanner().waitFor({ state: 'detached' });
  });

  it('reads a missing manifest as the failure the check takes for "nothing published"', async () => {
    manifest = null;
    app = await launch();
    const answer = await callBridge(app, 'updater.check');
    expect(answer.ok).toBe(false);
    expect(!answer.ok && answer.error).toContain('valid release JSON');
  });
});
