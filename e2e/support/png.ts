import { inflateSync } from 'node:zlib';

function paeth(left: number, up: number, upLeft: number): number {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/** The size of an 8-bit RGB or RGBA PNG (as WebDriver screenshots are) and a reader of its pixels' colours. */
export function decodePng(png: Buffer): {
  width: number;
  height: number;
  rgb: (x: number, y: number) => [number, number, number];
} {
  let width = 0;
  let height = 0;
  let channels = 0;
  const chunks: Buffer[] = [];
  for (let offset = 8; offset < png.length;) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const data = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || (data[9] !== 2 && data[9] !== 6)) throw new Error('not an 8-bit RGB(A) picture');
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') chunks.push(data);
    offset += length + 12;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = new Uint8Array(stride * height);
  let previous = new Uint8Array(stride);
  for (let row = 0; row < height; row += 1) {
    const start = row * (stride + 1);
    const filter = raw[start];
    const line = new Uint8Array(raw.subarray(start + 1, start + 1 + stride));
    for (let index = 0; index < stride; index += 1) {
      const left = index >= channels ? (line[index - channels] ?? 0) : 0;
      const up = previous[index] ?? 0;
      const upLeft = index >= channels ? (previous[index - channels] ?? 0) : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter ?? 0] ?? 0;
      line[index] = ((line[index] ?? 0) + predictor) & 0xff;
    }
    pixels.set(line, row * stride);
    previous = line;
  }
  const rgb = (x: number, y: number): [number, number, number] => {
    const at = y * stride + x * channels;
    return [pixels[at] ?? 0, pixels[at + 1] ?? 0, pixels[at + 2] ?? 0];
  };
  return { width, height, rgb };
}

/** How many distinct colours an 8-bit RGB or RGBA PNG holds. */
export function distinctColours(png: Buffer): number {
  const { width, height, rgb } = decodePng(png);
  const colours = new Set<string>();
  for (let y = 0; y < height; y += 1) for (let x = 0; x < width; x += 1) colours.add(rgb(x, y).join());
  return colours.size;
}

/** The share of an 8-bit RGB or RGBA PNG's pixels that are not black or nearly so. */
export function litShare(png: Buffer): number {
  const { width, height, rgb } = decodePng(png);
  let lit = 0;
  for (let y = 0; y < height; y += 1) for (let x = 0; x < width; x += 1) if (Math.max(...rgb(x, y)) > 32) lit += 1;
  return lit / (width * height);
}

/** A box of a picture, in its pixels. */
export interface PixelBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

/**
 * How a box of a picture is drawn, row by row: the mean run of light pixels (stroke width) and the
 * mean run of steep steps between light and dark (edge width), both in the picture's pixels. Drawn at
 * twice the density, strokes are twice as wide and edges as narrow; merely enlarged, edges widen too.
 */
export function strokeWidths(png: Buffer, box: PixelBox): { stroke: number; edge: number } {
  const { rgb } = decodePng(png);
  const rows: number[][] = [];
  for (let y = box.top; y < box.top + box.height; y += 1) {
    const row: number[] = [];
    for (let x = box.left; x < box.left + box.width; x += 1) {
      const [red, green, blue] = rgb(x, y);
      row.push(0.2126 * red + 0.7152 * green + 0.0722 * blue);
    }
    rows.push(row);
  }
  const all = rows.flat();
  const low = Math.min(...all);
  const high = Math.max(...all);
  const middle = (low + high) / 2;
  const steep = (high - low) / 8;
  const meanRun = (marks: boolean[][]) => {
    let runs = 0;
    let marked = 0;
    for (const row of marks)
      row.forEach((mark, index) => {
        if (!mark) return;
        marked += 1;
        if (!row[index - 1]) runs += 1;
      });
    return runs === 0 ? 0 : marked / runs;
  };
  return {
    stroke: meanRun(rows.map((row) => row.map((value) => value > middle))),
    edge: meanRun(
      rows.map((row) => row.map((value, index) => index > 0 && Math.abs(value - (row[index - 1] ?? value)) > steep)),
    ),
  };
}

/** The share of a box's pixels that are white or nearly so. */
export function whiteShare(png: Buffer, box: PixelBox): number {
  const { rgb } = decodePng(png);
  let white = 0;
  for (let y = box.top; y < box.top + box.height; y += 1)
    for (let x = box.left; x < box.left + box.width; x += 1) if (Math.min(...rgb(x, y)) > 230) white += 1;
  return white / (box.width * box.height);
}
