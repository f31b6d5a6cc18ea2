import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { build } from 'vite';
import { buildConstants } from '../../build-constants';

/**
 * Builds a test page (an index.html beside its script) with the given build settings, the way
 * the app's own build receives them, into a fresh directory.
 */
export async function buildTestPage(
  root: string,
  env: Record<string, string>,
  /** The app's own build configuration, for a page that runs the whole interface. */
  configFile: string | false = false,
): Promise<string> {
  const outDir = mkdtempSync(join(tmpdir(), 'snl-page-'));
  const define = {
    ...buildConstants({ mobile: false }),
    ...Object.fromEntries(
      Object.entries(env).map(([name, value]) => [`import.meta.env.${name}`, JSON.stringify(value)]),
    ),
  };
  await build({
    configFile,
    root,
    logLevel: 'warn',
    define,
    build: { outDir, emptyOutDir: true, modulePreload: false },
  });
  return outDir;
}
