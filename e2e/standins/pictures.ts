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

async function encode(dir: string, name: string, size: string, extra: string[] = []): Promise<Buffer> {
  const out = join(dir, name);
  await run('ffmpeg', ['-v', 'error', '-f', 'lavfi', '-i', `testsrc=size=${size}`, '-frames:v', '1', ...extra, out]);
  return readFile(out);
}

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
