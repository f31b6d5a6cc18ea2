import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { SourceKey } from '../../ui/source/sites';

const ADAPTERS = resolve(dirname(fileURLToPath(import.meta.url)), '../../ui/adapters');

/** The stand-ins' origins, in place of the real sites' addresses written in the fixture pages: one per source and these. */
export interface Origins extends Record<SourceKey, string> {
  komikuMirror: string;
  kitsu: string;
  /** Where Filedon's player pages are linked from: the name the app must recognise as Filedon. */
  filedon: string;
  /** The same stand-in under its loopback name, from which the web view itself loads the files. */
  filedonFiles: string;
  files: string;
}

/** Real hosts in the saved pages and the stand-in that serves each; longer names first. */
function hostMap(origins: Origins): [RegExp, string][] {
  return [
    [/https:\/\/api\.komiku\.org/g, origins.komikuApi],
    [/https:\/\/image\d+\.komiku\.to/g, origins.komikuMirror],
    [/https:\/\/(?:thumbnail|img)\.komiku\.org/g, origins.komiku],
    [/https:\/\/komiku\.org/g, origins.komiku],
    [/https:\/\/otakudesu\.blog/g, origins.otakudesu],
    [/https:\/\/anime\.oploverz\.ac/g, origins.oploverz],
    [/https:\/\/oploverz\.am/g, origins.oploverz],
    // The player and picture hosts the current site's saved pages name; the second source's stand-in serves both.
    [/https:\/\/(?:play|cdn)\.oplocdn\.example/g, origins.oploverz],
    [/https:\/\/filedon\.co/g, origins.filedon],
  ];
}

function pointAtStandins(text: string, origins: Origins): string {
  let result = text;
  for (const [host, origin] of hostMap(origins)) result = result.replace(host, origin);
  return result;
}

// Mirror options carry their player as base64 markup; their links are rewritten inside it.
const ENCODED_OPTION = /(<option value=")([A-Za-z0-9+/]{16,}={0,2})(")/g;

/** A saved page of one site, its links pointing at the stand-ins. */
export function fixturePage(site: 'otakudesu' | 'oploverz' | 'komiku', name: string, origins: Origins): string {
  const page = pointAtStandins(readFileSync(join(ADAPTERS, site, 'fixtures', name), 'utf8'), origins);
  return page.replace(ENCODED_OPTION, (_match, start: string, encoded: string, end: string) => {
    const markup = pointAtStandins(Buffer.from(encoded, 'base64').toString('utf8'), origins);
    return start + Buffer.from(markup).toString('base64') + end;
  });
}

/** A 1×1 PNG: every picture the pages name, so the app shows its frames without the internet. */
export const PIXEL_PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkaPhfDwAFgwJ/lq6XsQAAAABJRU5ErkJggg==',
  'base64',
);

const PICTURE = /\.(jpe?g|png|gif|webp)$/i;

export function isPicture(url: URL): boolean {
  return PICTURE.test(url.pathname);
}
