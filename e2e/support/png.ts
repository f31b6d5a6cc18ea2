import { inflateSync } from 'node:zlib';

/**
 * How many distinct byte values the image data of a PNG holds. A blank (single-colour) picture
 * compresses to a handful; any drawn text or shape gives many.
 */
export function distinctPixelBytes(png: Buffer): number {
  const chunks: Buffer[] = [];
  let offset = 8;
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    if (type === 'IDAT') chunks.push(png.subarray(offset + 8, offset + 8 + length));
    offset += length + 12;
  }
  return new Set(inflateSync(Buffer.concat(chunks))).size;
}
