// What a Linux user would compare the watch page's playback with: mpv playing the same file, and
// the bare cost of decoding it (ffmpeg into nothing), the floor no player gets under.
import { execFile, spawn } from 'node:child_process';
import { treeCpuSeconds } from './startup';

/** CPU of mpv (software decoding, drawn through X11, sound discarded) over `seconds` of playing, after a second's start. */
export async function mpvCpuSeconds(file: string, width: number, seconds: number): Promise<number> {
  const height = Math.round((width * 9) / 16);
  const mpv = spawn(
    'mpv',
    ['--no-config', '--really-quiet', '--vo=x11', '--hwdec=no', '--ao=null', `--geometry=${width}x${height}`, file],
    { stdio: 'ignore' },
  );
  const exited = new Promise((done) => mpv.once('exit', done));
  const pause = (s: number) => new Promise((done) => setTimeout(done, s * 1000));
  try {
    await pause(1);
    if (mpv.exitCode !== null) throw new Error(`mpv exited (${mpv.exitCode}) before playing`);
    const before = treeCpuSeconds(mpv.pid ?? 0);
    await pause(seconds);
    if (mpv.exitCode !== null) throw new Error(`mpv exited (${mpv.exitCode}) while measured`);
    return treeCpuSeconds(mpv.pid ?? 0) - before;
  } finally {
    mpv.kill('SIGTERM');
    await exited;
  }
}

/** CPU (user and system, every thread) ffmpeg spends decoding the first `seconds` of the file's picture and sound. */
export function decodeCpuSeconds(file: string, seconds: number): Promise<number> {
  return new Promise((done, fail) => {
    execFile(
      'ffmpeg',
      ['-hide_banner', '-nostats', '-benchmark', '-i', file, '-t', String(seconds), '-f', 'null', '-'],
      (error, _stdout, stderr) => {
        const times = /bench: utime=([\d.]+)s stime=([\d.]+)s/.exec(stderr);
        if (error || !times) fail(error ?? new Error(`ffmpeg printed no timing: ${stderr}`));
        else done(Number(times[1]) + Number(times[2]));
      },
    );
  });
}
