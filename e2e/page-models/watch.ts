import type { Standins } from '../standins';
import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress, Shell } from './shell';
import { StoredLibrary } from './stored-library';

export const EPISODE = 'rzero-s3-episode-15-sub-indo';
export const NEXT_EPISODE = 'rzero-s3-episode-16-sub-indo';
export const ANIME = 'rezero-s3-sub-indo';

export interface StoredProgress {
  position: number;
  duration: number;
  updatedAt: number;
}

export interface StoredWatching {
  history: { animeId: string; episodeId: string; episodeTitle: string }[];
  watchedEpisodeIds: string[];
  progress: Record<string, StoredProgress>;
}

const VIDEO = 'document.querySelector("video.video-player")';
/** A frame's own video playing moving pictures. */
const FRAME_VIDEO_PLAYING =
  '(() => { const v = document.querySelector("video"); return v && v.currentTime > 0.5 && v.videoWidth > 0; })()';

/** The watch page in the real window, driven and read the way a user and the library see it. */
export class WatchPage {
  readonly library: StoredLibrary;
  readonly shell: Shell;

  constructor(private readonly app: AppWindow) {
    this.library = new StoredLibrary(app);
    this.shell = new Shell(app);
  }

  /** Points the app at the stand-ins and starts it on the given library. */
  async prepare(standins: Standins, library: Record<string, unknown> = { version: 1 }): Promise<void> {
    await this.library.pointAt(standins, library);
    await this.app.reload();
    await this.app.waitForLoad();
  }

  async open(episodeId = EPISODE): Promise<void> {
    await this.app.navigate(appAddress(`/watch/${episodeId}`));
    await this.waitForTitle();
  }

  async waitForTitle(): Promise<void> {
    await this.app.locator('.watch-heading').getByRole('heading', { level: 1 }).waitFor();
  }

  watching(): Promise<StoredWatching> {
    return this.library.read<StoredWatching>();
  }

  async progress(episodeId = EPISODE): Promise<StoredProgress | undefined> {
    return (await this.watching()).progress[episodeId];
  }

  /** Waits until the direct video shows moving pictures: time advances and frames have a size. */
  async waitForPlaying(): Promise<void> {
    try {
      await this.waitForVideo('!v.paused && v.currentTime > 0.5 && v.videoWidth > 0', 30_000);
    } catch (error) {
      const state = await this.app.execute<unknown>(
        `const v = ${VIDEO};
         return v ? { src: v.currentSrc, paused: v.paused, time: v.currentTime, ready: v.readyState, network: v.networkState, error: v.error?.code, width: v.videoWidth }
                  : document.querySelector(".player-box")?.textContent;`,
      );
      throw new Error(`${String(error)}; the player: ${JSON.stringify(state)}`, { cause: error });
    }
  }

  /** Reads an expression over `v`, the page's own video element. */
  video<T>(expression: string): Promise<T> {
    return this.app.execute<T>(`const v = ${VIDEO}; return ${expression};`);
  }

  /** Waits until the page's own video exists and the expression over `v` holds. */
  async waitForVideo(expression = 'true', timeoutMs?: number): Promise<void> {
    await this.app.waitFor(`(() => { const v = ${VIDEO}; return v && (${expression}); })()`, timeoutMs);
  }

  /** The video's time once it has moved past `seconds`. */
  async waitForTime(seconds: number, timeoutMs?: number): Promise<void> {
    await this.waitForVideo(`v.currentTime >= ${seconds}`, timeoutMs);
  }

  async waitForPaused(): Promise<void> {
    await this.waitForVideo('v.paused');
  }

  /** Waits until the saved place is taken, on the metadata before any frame plays. */
  async waitForResumed(timeoutMs?: number): Promise<void> {
    await this.waitForVideo('v.readyState >= 1 && v.currentTime > 0', timeoutMs);
  }

  private serverRow(label: string): Locator {
    return this.app
      .getByRole('region', { name: 'Server', exact: true })
      .locator('.server-row')
      .filter({ has: this.app.getByText(label, { exact: true }) });
  }

  /** The chip of one server in the row of its quality. */
  serverChip(quality: string, name: string): Locator {
    return this.serverRow(quality).getByRole('button', { name, exact: true });
  }

  /** Presses the chip of one server in the row of its quality. */
  async chooseServer(quality: string, name: string): Promise<void> {
    await this.serverChip(quality, name).click();
  }

  chosenServer(): Promise<string> {
    return this.app.getByRole('region', { name: 'Server', exact: true }).getByRole('button', { pressed: true }).text();
  }

  /** The chip that looks the episode up on the second source, there once the anime's details name it. */
  async useSecondSource(): Promise<void> {
    await this.serverChip('Cadangan', 'oploverz').click();
  }

  /** The second source's players, each with whether it is the one playing. */
  secondSourceChips(): Promise<{ label: string; pressed: string | null }[]> {
    return this.serverRow('Cadangan')
      .getByRole('button')
      .evaluateAll(
        'return elements.map((chip) => ({ label: chip.textContent, pressed: chip.getAttribute("aria-pressed") }));',
      );
  }

  /** The line saying the episode plays from the second source, once it does. */
  async secondSourceCaption(): Promise<string> {
    const caption = this.app.getByText('Diputar dari oploverz:');
    await caption.waitFor({ timeoutMs: 20_000 });
    return caption.text();
  }

  /** The card counting down to the next episode once a video has ended. */
  countdown(): Locator {
    return this.app.getByRole('region', { name: 'Episode berikutnya', exact: true });
  }

  /** The line under the box saying which dead player the page left, and for which. */
  notice(): Locator {
    return this.app.locator('.watch-notice > p').first();
  }

  /** Waits until the page says it left the server `from`, and gives the one it moved to. */
  async waitForSwitch(from: string, timeoutMs = 30_000): Promise<string> {
    const start = `Server ${from} tidak bisa diputar, pindah ke `;
    const notice = 'document.querySelector(".watch-notice > p")?.textContent';
    try {
      await this.app.waitFor(`${notice}?.startsWith(${JSON.stringify(start)})`, timeoutMs);
    } catch (error) {
      const shown = await this.app.execute<unknown>(`return ${notice};`);
      throw new Error(`${String(error)}; the notice: ${JSON.stringify(shown)}`, { cause: error });
    }
    const text = await this.app.execute<string>(`return ${notice};`);
    return text.slice(start.length, -1);
  }

  /** The line under the notice about a missing video component, once the page moved on for it. */
  noticeHint(): Locator {
    return this.app.locator('.watch-notice__hint');
  }

  /** The player's failure, an alert in its box. */
  failure(): Locator {
    return this.app.locator('.player-box').getByRole('alert');
  }

  /** The line under the failure about a missing video component. */
  missingComponentHint(): Locator {
    return this.app.locator('.player-box__hint');
  }

  async retryWith(label: string): Promise<void> {
    await this.failure().getByRole('button', { name: label, exact: true }).click();
  }

  /** The video element's box (with its loading text), for what shows before an address. */
  playerBox(): Locator {
    return this.app.locator('.player-box');
  }

  /** The player box in the pixels of a screenshot, inside its rounded corners. */
  async playerBoxPixels(): Promise<{ left: number; top: number; width: number; height: number }> {
    return this.playerBox().evaluate(
      `const box = element.getBoundingClientRect(), scale = window.devicePixelRatio;
       return { left: Math.round((box.left + 16) * scale), top: Math.round((box.top + 16) * scale),
                width: Math.round((box.width - 32) * scale), height: Math.round((box.height - 32) * scale) };`,
    );
  }

  frame(): Locator {
    return this.app.locator('iframe.frame-player');
  }

  async waitForFrame(): Promise<void> {
    await this.frame().waitFor({ state: 'attached' });
  }

  frameAddress(): Promise<string> {
    return this.frame().evaluate<string>('return element.src;');
  }

  /** Waits until the frame shows the player page whose address ends in `ending`. */
  async waitForFramePlayer(ending: string): Promise<void> {
    await this.app.waitFor(`document.querySelector("iframe.frame-player")?.src.endsWith(${JSON.stringify(ending)})`);
  }

  /** Waits until the framed player's own video shows moving pictures. */
  async waitForFramePlaying(): Promise<void> {
    await this.app.insideFrame(this.frame(), () => this.app.waitFor(FRAME_VIDEO_PLAYING, 20_000));
  }

  /** A real click of the X server on a button of the framed player page, where WebDriver cannot reach. */
  async clickInFrame(name: string): Promise<void> {
    await this.frame().scrollIntoView('center');
    const frame = await this.frame().evaluate<{ x: number; y: number }>(
      'const r = element.getBoundingClientRect(); return { x: r.x, y: r.y };',
    );
    const button = await this.app.insideFrame(this.frame(), () =>
      this.app
        .getByRole('button', { name, exact: true })
        .evaluate<{ x: number; y: number }>(
          'const r = element.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 };',
        ),
    );
    this.app.clickAtPoint(frame.x + button.x, frame.y + button.y);
  }

  /** Waits until the hostile player page has made its attempts to get out of its frame. */
  async waitForHostileAttempts(count: number): Promise<void> {
    await this.app.insideFrame(this.frame(), () => this.app.waitFor(`window.hostileAttempts?.length === ${count}`));
  }

  /** Origins the page connects to ahead of need. */
  preconnected(): Promise<string[]> {
    return this.app.execute<string[]>(
      'return [...document.head.querySelectorAll("link[rel=preconnect]")].map((link) => link.href)',
    );
  }

  /** Waits until full screen shows the video ("video"), the frame ("frame") or nothing (null). */
  async waitForFullScreen(what: 'video' | 'frame' | null): Promise<void> {
    const element = { video: VIDEO, frame: 'document.querySelector("iframe.frame-player")' };
    await this.app.waitFor(`document.fullscreenElement === ${what === null ? 'null' : element[what]}`);
  }

  /** Whether a frame of the video is presented (through compositing) within 5 s. */
  framePresented(): Promise<boolean> {
    return this.app.executeAsync<boolean>(
      `const done = arguments[0];
       ${VIDEO}.requestVideoFrameCallback(() => done(true));
       setTimeout(() => done(false), 5000);`,
    );
  }
}
