import type { AppWindow } from '../support/app-window';
import type { Standins } from '../standins';

export const EPISODE = 'rzero-s3-episode-15-sub-indo';
export const NEXT_EPISODE = 'rzero-s3-episode-16-sub-indo';
export const ANIME = 'rezero-s3-sub-indo';

export interface StoredProgress {
  position: number;
  duration: number;
  updatedAt: number;
}

export interface StoredLibrary {
  history: { animeId: string; episodeId: string; episodeTitle: string }[];
  watchedEpisodeIds: string[];
  progress: Record<string, StoredProgress>;
}

/** The watch page in the real window, driven and read the way a user and the library see it. */
export class WatchPageModel {
  constructor(private readonly app: AppWindow) {}

  /** Points the app at the stand-ins and starts it on the given library. */
  async prepare(standins: Standins, library: Record<string, unknown> = { version: 1 }): Promise<void> {
    await this.app.execute(
      `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
       localStorage.setItem('nontaru:library', arguments[1]);`,
      standins.sourceOverrides,
      JSON.stringify(library),
    );
    await this.app.reload();
    await this.app.waitForLoad();
  }

  async open(episodeId = EPISODE): Promise<void> {
    await this.app.navigate(`app://localhost/watch/${episodeId}`);
    await this.app.waitFor('document.querySelector(".watch-heading__title")');
  }

  library(): Promise<StoredLibrary> {
    return this.app.execute<StoredLibrary>('return JSON.parse(localStorage.getItem("nontaru:library"))');
  }

  async progress(episodeId = EPISODE): Promise<StoredProgress | undefined> {
    return (await this.library()).progress[episodeId];
  }

  /** Waits until the direct video shows moving pictures: time advances and frames have a size. */
  async waitForPlaying(): Promise<void> {
    try {
      await this.app.waitFor(
        '(() => { const v = document.querySelector("video.video-player"); return v && !v.paused && v.currentTime > 0.5 && v.videoWidth > 0; })()',
        30_000,
      );
    } catch (error) {
      const state = await this.app.execute<unknown>(
        `const v = document.querySelector("video.video-player");
         return v ? { src: v.currentSrc, paused: v.paused, time: v.currentTime, ready: v.readyState, network: v.networkState, error: v.error?.code, width: v.videoWidth }
                  : document.querySelector(".player-box")?.textContent;`,
      );
      throw new Error(`${String(error)}; the player: ${JSON.stringify(state)}`, { cause: error });
    }
  }

  video<T>(expression: string): Promise<T> {
    return this.app.execute<T>(`const v = document.querySelector("video.video-player"); return ${expression};`);
  }

  /** Presses the chip of one server in the row of its quality. */
  async chooseServer(quality: string, name: string): Promise<void> {
    await this.app.click(
      'xpath',
      `//div[contains(@class,"server-row")][span[normalize-space()="${quality}"]]//button[normalize-space()="${name}"]`,
    );
  }

  /** Resizes the window and waits until the page has been drawn at the new size. */
  async resize(width: number, height: number): Promise<void> {
    await this.app.setWindowRect({ width, height });
    await this.app.waitFor(`innerWidth === ${width} && innerHeight === ${height}`);
    await this.app.waitForLoad();
  }

  async waitForUrl(path: string): Promise<void> {
    await this.app.waitFor(`location.pathname === ${JSON.stringify(path)}`, 20_000);
  }
}
