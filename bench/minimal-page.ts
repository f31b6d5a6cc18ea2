import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { testTls } from '../e2e/support/tls';

/** Asks the minimal window for WebKit's own web-process settings instead of the app's. */
export const WEBKIT_DEFAULTS = { SNL_MINIMAL_DEFAULTS: '1' };

/**
 * The minimal window showing `url` from the stand-ins (it trusts their certificate), with data
 * folders of its own; what its page reports arrives on the child's stdout. It runs with the app's
 * web-process settings, or with WebKit's own when `webkitDefaults` is set.
 */
export function openInMinimalWindow(binary: string, url: string, { webkitDefaults = false } = {}) {
  const home = mkdtempSync(join(tmpdir(), 'snl-bench-minimal-'));
  const certificateFile = join(home, 'leaf.pem');
  writeFileSync(certificateFile, testTls().cert);
  return spawn(binary, [], {
    env: {
      ...process.env,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
      SNL_MINIMAL_URL: url,
      SNL_MINIMAL_TRUST_CERT: certificateFile,
      ...(webkitDefaults ? WEBKIT_DEFAULTS : {}),
    },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
}
