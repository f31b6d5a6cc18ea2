import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Answer } from './site-server';

/**
 * Real encoded pictures: a tall chapter page in the three formats the site serves, a wide list
 * cover, and an anime poster at the size the anime sites upload theirs (225 × 320, as their pages'
 * own width and height attributes say).
 */
export interface Pictures {
  jpg: Buffer;
  png: Buffer;
  webp: Buffer;
  wide: Buffer;
  poster: Buffer;
}

const run = promisify(execFile);

/** One frame of an ffmpeg source (`testsrc=…`, `gradients=…`) encoded by the name's extension. */
async function encodeSource(dir: string, name: string, source: string, extra: string[] = []): Promise<Buffer> {
  const out = join(dir, name);
  await run('ffmpeg', ['-v', 'error', '-f', 'lavfi', '-i', source, '-frames:v', '1', ...extra, out]);
  return readFile(out);
}

const encode = (dir: string, name: string, size: string, extra: string[] = []) =>
  encodeSource(dir, name, `testsrc=size=${size}`, extra);

async function makePictures(): Promise<Pictures> {
  const dir = await mkdtemp(join(tmpdir(), 'snl-pictures-'));
  try {
    const [jpg, png, webp, wide, poster] = await Promise.all([
      encode(dir, 'page.jpg', '720x1040'),
      encode(dir, 'page.png', '720x1040'),
      encode(dir, 'page.webp', '720x1040', ['-c:v', 'libwebp']),
      encode(dir, 'wide.jpg', '450x235'),
      encode(dir, 'poster.jpg', '225x320'),
    ]);
    return { jpg, png, webp, wide, poster };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

let made: Promise<Pictures> | undefined;

/** Made once per process, on first use, so suites that show no pictures pay nothing. */
export function pictures(): Promise<Pictures> {
  made ??= makePictures();
  return made;
}

/** Every picture of the anime sites: a real poster, so cards show something to look at. */
export async function posterPicture(): Promise<Answer> {
  return { type: 'image/jpeg', body: (await pictures()).poster };
}

/** A picture to tell one title from another: a diagonal blend between two colours (hex, e.g. "1e3a8a"). */
export interface Blend {
  from: string;
  to: string;
}

/** JPEG blends at `width`×`height`, in the order given. */
export async function blendPictures(blends: readonly Blend[], width: number, height: number): Promise<Buffer[]> {
  const dir = await mkdtemp(join(tmpdir(), 'snl-blends-'));
  try {
    return await Promise.all(
      blends.map(({ from, to }, index) =>
        encodeSource(
          dir,
          `${index}.jpg`,
          `gradients=size=${width}x${height}:c0=0x${from}:c1=0x${to}:x0=0:y0=0:x1=${width}:y1=${height}:nb_colors=2`,
        ),
      ),
    );
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
