import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { facesOf, preloadedFonts } from '../../tools/barlow-subset';
import { PRODUCT_NAME } from '../screens/shell/ProductMark';

const faces = facesOf(readFileSync(join(import.meta.dirname, 'fonts.css'), 'utf8'), '@barlow');

describe('Barlow faces', () => {
  it('cut the heaviest weight to hold every letter of the product name and every rank digit', () => {
    const heaviest = faces
      .filter((face) => face.file.includes('-800-'))
      .map((face) => face.text)
      .join('');
    const missing = [...`${PRODUCT_NAME}0123456789`].filter((character) => !heaviest.includes(character));
    expect(missing).toEqual([]);
  });

  it('are asked for with the page in the Latin faces every screen draws, not in the rarer extended ones', () => {
    const built = [
      { fileName: 'assets/barlow-400-latin-a1.woff2', names: ['barlow-latin-400-normal.woff2'] },
      { fileName: 'assets/barlow-400-latin-ext-b2.woff2', names: ['barlow-latin-ext-400-normal.woff2'] },
      { fileName: 'assets/barlow-800-latin-c3.woff2', names: ['barlow-latin-800-normal.woff2'] },
      { fileName: 'assets/index-d4.css', names: ['index.css'] },
    ];
    expect(preloadedFonts(built)).toEqual(['assets/barlow-400-latin-a1.woff2', 'assets/barlow-800-latin-c3.woff2']);
  });
});
