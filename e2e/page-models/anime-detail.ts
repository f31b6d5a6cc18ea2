import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress } from './shell';

/** An anime's detail page: its head, the favourite button and the episode list. */
export class AnimeDetailPage {
  constructor(private readonly app: AppWindow) {}

  async open(animeId: string): Promise<void> {
    await this.app.navigate(appAddress(`/anime/${animeId}`));
    await this.waitForTitle();
  }

  title(): Locator {
    return this.app.getByRole('heading', { level: 1 });
  }

  /** Waits for the title's head (the detail has come), on whichever address opened it. */
  async waitForTitle(text?: string): Promise<void> {
    await this.app
      .locator('.title-hero')
      .getByRole('heading', { level: 1, ...(text ? { name: text } : {}) })
      .waitFor();
  }

  async addToFavourites(): Promise<void> {
    await this.app.getByRole('button', { name: 'Tambah ke Favorit', exact: true }).click();
    await this.waitForFavourite();
  }

  /** Waits until the favourite button is pressed. */
  async waitForFavourite(): Promise<void> {
    await this.app.getByRole('button', { name: 'Favorit', exact: true, pressed: true }).waitFor();
  }

  /** Opens an episode from the list; the list comes with the details, so a loaded machine may take a while. */
  async openEpisode(episodeId: string): Promise<void> {
    const cell = this.app.locator(`a.episode-cell[href="/watch/${episodeId}"]`);
    await cell.waitFor({ timeoutMs: 30_000 });
    await cell.click();
  }
}
