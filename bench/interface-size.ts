// The interface's weight as the user's first page meets it: what index.html loads before the first
// screen (its script and everything that script imports statically, its stylesheets, its preloaded
// fonts), and everything built, each file compressed as the asset table holds it.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, posix } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

function compressedSize(path: string): number {
  return brotliCompressSync(readFileSync(path), {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24 },
  }).length;
}

function allFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? allFiles(path) : [path];
  });
}

/** What the page's tags fetch before the first screen: scripts, stylesheets, module and font preloads. */
function documentLoads(page: string): string[] {
  const tags = page.match(/<(script|link)\b[^>]*>/g) ?? [];
  return tags.flatMap((tag) => {
    if (tag.startsWith('<link') && !/rel="(stylesheet|modulepreload|preload)"/.test(tag)) return [];
    const address = /(?:src|href)="([^"]+)"/.exec(tag)?.[1];
    return address ? [address] : [];
  });
}

/** The modules a built script imports statically; `import("…")` is left for later. */
function staticImports(script: string): string[] {
  return [...script.matchAll(/\bimport\s*(?:[\w$*{},\s]+?\s*from\s*)?["'](\.{1,2}\/[^"']+)["']/g)].map(
    (match) => match[1] ?? '',
  );
}

export interface InterfaceSize {
  /** index.html and what it loads before the first screen, compressed, in bytes. */
  firstLoad: number;
  /** Every file of the interface, compressed, in bytes. */
  total: number;
}

export function interfaceSize(dist: string): InterfaceSize {
  const page = join(dist, 'index.html');
  const loaded = new Set<string>([page]);
  const pending = documentLoads(readFileSync(page, 'utf8')).map((address) => join(dist, address));
  for (let path = pending.pop(); path !== undefined; path = pending.pop()) {
    if (loaded.has(path)) continue;
    loaded.add(path);
    if (!path.endsWith('.js')) continue;
    const folder = posix.dirname(path);
    pending.push(...staticImports(readFileSync(path, 'utf8')).map((address) => join(folder, address)));
  }
  const sum = (paths: Iterable<string>) => [...paths].reduce((total, path) => total + compressedSize(path), 0);
  return { firstLoad: sum(loaded), total: sum(allFiles(dist)) };
}
