import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Answer, SiteRequest } from './site-server';

/** Length of the stand-in episode: long enough to resume in the middle (over 10 s in, 30 s before the end). */
export const VIDEO_SECONDS = 60;

let made: Promise<Buffer> | undefined;

/** A real H.264/AAC MP4 of `seconds` of a moving test picture of `size` ("WxH"), made with ffmpeg. */
export function encodedVideo(size: string, seconds: number): Promise<Buffer> {
  return new Promise((done, fail) => {
    const file = join(mkdtempSync(join(tmpdir(), 'snl-video-')), 'episode.mp4');
    execFile(
      'ffmpeg',
      [
        ...['-hide_banner', '-loglevel', 'error'],
        ...['-f', 'lavfi', '-i', `testsrc=size=${size}:rate=24`],
        ...['-f', 'lavfi', '-i', 'sine=frequency=440'],
        ...['-t', String(seconds), '-c:v', 'libx264', '-preset', 'veryfast', '-pix_fmt', 'yuv420p'],
        ...['-c:a', 'aac', '-b:a', '32k', '-movflags', '+faststart', file],
      ],
      (error) => (error ? fail(error) : done(readFileSync(file))),
    );
  });
}

/**
 * The stand-in episode, made once per test process and small so it encodes in moments. Made in
 * the background: encoding must not hold up the stand-ins' other answers.
 */
export function episodeVideo(): Promise<Buffer> {
  made ??= encodedVideo('320x180', VIDEO_SECONDS);
  return made;
}

const RANGE = /^bytes=(\d*)-(\d*)$/;

/** Serves a file the way a video host does: whole, or the asked byte range with 206. */
export function servedFile(request: SiteRequest, body: Buffer, type: string): Answer {
  const headers = { 'accept-ranges': 'bytes' };
  const range = RANGE.exec(String(request.headers.range ?? ''));
  if (!range) return { type, body, headers };
  const [, from = '', to = ''] = range;
  const size = body.length;
  // "bytes=-N" asks for the last N bytes.
  const start = from === '' ? Math.max(0, size - Number(to)) : Number(from);
  const end = from === '' || to === '' ? size - 1 : Math.min(Number(to), size - 1);
  if (start >= size || start > end) {
    return { status: 416, type, body: Buffer.alloc(0), headers: { ...headers, 'content-range': `bytes */${size}` } };
  }
  return {
    status: 206,
    type,
    body: body.subarray(start, end + 1),
    headers: { ...headers, 'content-range': `bytes ${start}-${end}/${size}` },
  };
}

/**
 * The answer of a host that stops sending after `seconds` of the episode: no byte past that
 * point of the media data goes out, and the connection stays open, as a dying mirror's does.
 */
export function stalledFile(answer: Answer, file: Buffer, seconds: number): Answer {
  const body = Buffer.isBuffer(answer.body) ? answer.body : Buffer.from(answer.body);
  // The index comes first in the file; the pictures and sound follow it evenly enough.
  const mediaStart = Math.max(0, file.indexOf('mdat') - 4);
  const cutoff = Math.floor(mediaStart + ((file.length - mediaStart) * seconds) / VIDEO_SECONDS);
  const start = Number(/^bytes (\d+)-/.exec(answer.headers?.['content-range'] ?? '')?.[1] ?? 0);
  return { ...answer, body: body.subarray(0, Math.max(0, cutoff - start)), holdOpen: true };
}
