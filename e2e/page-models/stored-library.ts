import type { Standins } from '../standins';
import type { AppWindow } from '../support/app-window';

const LIBRARY = 'JSON.parse(localStorage.getItem("nontaru:library") ?? "{}")';

/** The user's library as the window keeps it in local storage, and the sources it reads from. */
export class StoredLibrary {
  constructor(private readonly app: AppWindow) {}

  /** Points the app at the stand-ins the way a moved source would: stored overrides. */
  async pointAt(standins: Standins, library?: Record<string, unknown>): Promise<void> {
    await this.app.execute(
      `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
       if (arguments[1] !== null) localStorage.setItem('nontaru:library', arguments[1]);`,
      standins.sourceOverrides,
      library === undefined ? null : JSON.stringify(library),
    );
  }

  /** Stores `library` as the whole record; a document started after this reads it. */
  async store(library: unknown): Promise<void> {
    await this.app.execute('localStorage.setItem("nontaru:library", arguments[0])', JSON.stringify(library));
  }

  read<T = Record<string, unknown>>(): Promise<T> {
    return this.app.execute<T>('return JSON.parse(localStorage.getItem("nontaru:library"))');
  }

  /** The anime ids of the favourites, in their stored order. */
  async favouriteIds(): Promise<string[]> {
    return ((await this.read<{ favorites?: { animeId: string }[] }>()).favorites ?? []).map(
      (favorite) => favorite.animeId,
    );
  }

  /** The record exactly as stored, text and all. */
  raw(): Promise<string | null> {
    return this.app.execute<string | null>('return localStorage.getItem("nontaru:library")');
  }

  async waitForRaw(text: string): Promise<void> {
    await this.app.waitFor(`localStorage.getItem("nontaru:library") === ${JSON.stringify(text)}`);
  }

  /** Waits until the first favourite holds every field of `fields`. */
  async waitForFirstFavourite(fields: Record<string, unknown>): Promise<void> {
    const checks = Object.entries(fields).map(
      ([name, value]) =>
        `JSON.stringify(${LIBRARY}.favorites?.[0]?.[${JSON.stringify(name)}]) === ${JSON.stringify(JSON.stringify(value))}`,
    );
    await this.app.waitFor(checks.join(' && '));
  }

  async waitForFavouriteCount(count: number): Promise<void> {
    await this.app.waitFor(`(${LIBRARY}.favorites?.length ?? 0) === ${count}`);
  }

  async waitForReadingPage(page: number): Promise<void> {
    await this.app.waitFor(`${LIBRARY}.reading?.[0]?.page === ${page}`);
  }

  async readingPage(): Promise<number | undefined> {
    return (await this.read<{ reading?: { page: number }[] }>()).reading?.[0]?.page;
  }

  async waitForWatched(episodeId: string): Promise<void> {
    await this.app.waitFor(`(${LIBRARY}.watchedEpisodeIds ?? []).includes(${JSON.stringify(episodeId)})`);
  }

  /** Waits until an episode has a saved place past its start. */
  async waitForSavedPlace(episodeId: string): Promise<void> {
    await this.waitForProgress(episodeId, 'progress.position > 0');
  }

  /** Waits for a save of an episode's place later than `updatedAt`. */
  async waitForSaveAfter(episodeId: string, updatedAt: number, timeoutMs: number): Promise<void> {
    await this.waitForProgress(episodeId, `progress.updatedAt > ${updatedAt}`, timeoutMs);
  }

  /** Waits until the saved progress of an episode passes `test`, an expression over `progress`. */
  private async waitForProgress(episodeId: string, test: string, timeoutMs?: number): Promise<void> {
    await this.app.waitFor(
      `(() => { const progress = ${LIBRARY}.progress?.[${JSON.stringify(episodeId)}]; return progress && (${test}); })()`,
      timeoutMs,
    );
  }

  /** Waits until the saved position of an episode is `position`. */
  async waitForPosition(episodeId: string, position: number): Promise<void> {
    await this.waitForProgress(episodeId, `Math.abs(progress.position - ${position}) < 0.01`);
  }
}
