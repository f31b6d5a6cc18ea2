import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { facesOf } from '../../tools/barlow-subset';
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
});
