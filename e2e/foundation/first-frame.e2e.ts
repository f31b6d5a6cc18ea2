import { spawn } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { Shell } from '../page-models/shell';
import { AppWindow } from '../support/app-window';

// Where the centred 1100 × 700 window lands on the 1600 × 1000 virtual screen, grabbed at a tenth.
const AREA = { x: 250, y: 150, width: 1100, height: 700 };
const SCALE = 10;
const FRAME_BYTES = (AREA.width / SCALE) * (AREA.height / SCALE);

/** Grabs the window's area of the screen as grey frames, 30 a second, until stopped. */
function grabScreen() {
  const grab = spawn(
    'ffmpeg',
    [
      ...['-loglevel', 'error', '-f', 'x11grab', '-framerate', '30'],
      ...['-video_size', `${AREA.width}x${AREA.height}`, '-i', `${process.env.DISPLAY}+${AREA.x},${AREA.y}`],
      ...['-vf', `scale=${AREA.width / SCALE}:${AREA.height / SCALE}`, '-f', 'rawvideo', '-pix_fmt', 'gray', '-'],
    ],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const chunks: Buffer[] = [];
  grab.stdout.on('data', (chunk: Buffer) => chunks.push(chunk));
  const started = new Promise<void>((done) => grab.stdout.once('data', () => done()));
  return {
    started,
    async stop(): Promise<number[]> {
      const ended = new Promise((done) => grab.once('close', done));
      grab.kill('SIGINT');
      await ended;
      const all = Buffer.concat(chunks);
      const means: number[] = [];
      for (let at = 0; at + FRAME_BYTES <= all.length; at += FRAME_BYTES) {
        means.push(all.subarray(at, at + FRAME_BYTES).reduce((sum, value) => sum + value, 0) / FRAME_BYTES);
      }
      return means;
    },
  };
}

describe('the first frames of the window', () => {
  let app: AppWindow | undefined;
  afterEach(async () => {
    await app?.close();
    app = undefined;
  });

  it('are the theme’s dark ground from the moment the window maps until the page draws, never a white flash', async () => {
    const grab = grabScreen();
    await grab.started;
    app = await AppWindow.launch();
    await new Shell(app).mainNavigation().waitFor();
    await app.waitFor('document.fonts.status === "loaded"');
    const means = await grab.stop();

    expect(means.length).toBeGreaterThan(10);
    // A white view or window averages far above 200; the ground and the drawn page stay near 20.
    expect(Math.max(...means)).toBeLessThan(60);
    // The grab saw the window come: the drawn page is no longer the bare screen's black.
    expect(means.at(-1)).toBeGreaterThan((means[0] ?? 0) + 5);
  });
});
