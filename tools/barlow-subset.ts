import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import subsetFont from 'subset-font';
import type { Plugin } from 'vite';

// Kerning only: the other features (tabular and old-style figures, fractions, ordinals) are
// unused and would carry their own glyphs. Hinting instructions do nothing for the engine's
// anti-aliased text and are a third of each file.
const SUBSET_OPTIONS = { targetFormat: 'woff2', keepFeatures: ['kern'], noHinting: true } as const;

export interface FontFace {
  /** The file name under the font package's files. */
  file: string;
  /** Every character the face's unicode-range names. */
  text: string;
}

/** "U+0020-007E, U+00A0" → the characters of those ranges. */
export function charactersOf(unicodeRange: string): string {
  let text = '';
  for (const part of unicodeRange.split(',')) {
    const match = /^\s*U\+([0-9A-F]+)(?:-([0-9A-F]+))?\s*$/i.exec(part);
    if (!match?.[1]) throw new Error(`unreadable unicode-range part: ${part}`);
    const first = parseInt(match[1], 16);
    const last = match[2] ? parseInt(match[2], 16) : first;
    for (let code = first; code <= last; code += 1) text += String.fromCodePoint(code);
  }
  return text;
}

/** The faces of a stylesheet whose sources lie under `alias`, each with the characters it is for. */
export function facesOf(css: string, alias: string): FontFace[] {
  return [...css.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, body = '']) => {
    const file = new RegExp(`url\\(['"]?${alias}/([^'")]+)`).exec(body)?.[1];
    const range = /unicode-range:([^;]+);/.exec(body)?.[1];
    if (!file || !range) throw new Error(`a face under ${alias} needs a source and a unicode-range`);
    return { file, text: charactersOf(range) };
  });
}

/** A built asset: its file name in the output and the names of the files it came from. */
export interface BuiltAsset {
  fileName: string;
  names: readonly string[];
}

/**
 * The built files of the Latin faces, which every screen draws in each weight. Asked for with the
 * page, they are there for its first frame, instead of a fallback font swapped out a moment later.
 */
export function preloadedFonts(assets: readonly BuiltAsset[]): string[] {
  return assets
    .filter((asset) => asset.names.some((name) => /^barlow-latin-\d{3}-normal\.woff2$/.test(name)))
    .map((asset) => asset.fileName);
}

/**
 * Serves the Barlow files cut down to what each face's unicode-range names, so the stylesheet is
 * the one place that says which characters the interface draws in Barlow; anything else falls to
 * the next font of the stack. Subset files are made once per stylesheet and kept in a cache
 * folder named by their inputs.
 */
export function barlowSubset({
  stylesheet,
  fonts,
  cache,
}: {
  stylesheet: string;
  fonts: string;
  cache: string;
}): Plugin {
  const css = readFileSync(stylesheet, 'utf8');
  const faces = facesOf(css, '@barlow');
  const inputs = JSON.stringify({ faces, SUBSET_OPTIONS, fonts });
  const folder = join(cache, createHash('sha256').update(inputs).digest('hex').slice(0, 16));
  let base = '/';
  return {
    name: 'barlow-subset',
    config: () => ({ resolve: { alias: { '@barlow': folder } } }),
    configResolved: (config) => {
      base = config.base;
    },
    transformIndexHtml: {
      order: 'post',
      handler: (_html, { bundle }) =>
        preloadedFonts(Object.values(bundle ?? {}).filter((output) => output.type === 'asset')).map((file) => ({
          tag: 'link',
          attrs: { rel: 'preload', href: `${base}${file}`, as: 'font', type: 'font/woff2', crossorigin: true },
          injectTo: 'head',
        })),
    },
    async buildStart() {
      mkdirSync(folder, { recursive: true });
      for (const face of faces) {
        const target = join(folder, face.file);
        if (existsSync(target)) continue;
        const subset = await subsetFont(readFileSync(join(fonts, face.file)), face.text, SUBSET_OPTIONS);
        // Written aside and renamed: another build sharing the cache never reads half a file.
        const partial = `${target}.${process.pid}.part`;
        writeFileSync(partial, subset);
        renameSync(partial, target);
      }
    },
  };
}
