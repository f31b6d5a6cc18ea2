// Packs a built executable into a signed release: the bundle, its minisign signature and the
// "latest.json" manifest the updater reads. The secret key comes from outside the repository.
//
//   npx tsx tools/release.ts --version 0.4.1 --key /safe/place/sinelaya.key \
//     --base-url https://github.com/<owner>/<repo>/releases/download/v0.4.1 [--notes "..."] \
//     [--program build/sinelaya] [--out release]
//
// The bundle is the executable compressed with gzip, named sinelaya-<version>-linux-x86_64.gz. The
// signature's trusted comment names the version and the file, so the updater can refuse an older
// signed bundle that a manifest passes off as a newer version.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

export const TARGET = 'linux-x86_64';

export interface ReleaseOptions {
  version: string;
  key: string;
  baseUrl: string;
  notes: string;
  program: string;
  out: string;
  date?: Date;
}

export interface ReleaseFiles {
  bundle: string;
  signature: string;
  manifest: string;
}

const VERSION = /^\d+\.\d+\.\d+(-[0-9A-Za-z.-]+)?$/;

export function makeRelease(options: ReleaseOptions): ReleaseFiles {
  if (!VERSION.test(options.version)) throw new Error(`not a version: ${options.version}`);
  if (!options.baseUrl.startsWith('https://')) throw new Error('the base address must be https');
  mkdirSync(options.out, { recursive: true });
  const name = `sinelaya-${options.version}-${TARGET}.gz`;
  const bundle = join(options.out, name);
  writeFileSync(bundle, gzipSync(readFileSync(options.program), { level: 9 }));
  execFileSync('minisign', ['-S', '-s', options.key, '-m', bundle, '-t', `version:${options.version} file:${name}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const signature = `${bundle}.minisig`;
  const manifest = join(options.out, 'latest.json');
  const document = {
    version: options.version,
    notes: options.notes,
    pub_date: (options.date ?? new Date()).toISOString().replace(/\.\d{3}Z$/, 'Z'),
    platforms: {
      [TARGET]: {
        url: `${options.baseUrl.replace(/\/$/, '')}/${basename(bundle)}`,
        signature: readFileSync(signature, 'utf8'),
      },
    },
  };
  writeFileSync(manifest, `${JSON.stringify(document, null, 2)}\n`);
  return { bundle, signature, manifest };
}

function main(): void {
  const { values } = parseArgs({
    options: {
      version: { type: 'string' },
      key: { type: 'string' },
      'base-url': { type: 'string' },
      notes: { type: 'string', default: '' },
      program: { type: 'string', default: 'build/sinelaya' },
      out: { type: 'string', default: 'release' },
    },
  });
  if (!values.version || !values.key || !values['base-url']) {
    console.error('usage: release.ts --version X.Y.Z --key <secret key file> --base-url https://… [--notes …]');
    process.exit(2);
  }
  const files = makeRelease({
    version: values.version,
    key: resolve(values.key),
    baseUrl: values['base-url'],
    notes: values.notes,
    program: resolve(values.program),
    out: resolve(values.out),
  });
  console.log(`${files.bundle}\n${files.signature}\n${files.manifest}`);
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) main();
