import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress } from './shell';

/** A movie's page: its head, the start button and its servers once playing. */
export class MoviePage {
  constructor(private readonly app: AppWindow) {}

  async open(slug: string): Promise<void> {
    await this.app.navigate(appAddress(`/movie/${slug}`));
    await this.app.locator('.title-hero').getByRole('heading', { level: 1 }).waitFor();
  }

  /** Waits until the poster is decoded (off the main thread) and drawn. */
  async waitForPoster(): Promise<void> {
    const poster = this.app.locator('.poster-image').getByRole('img');
    await poster.waitFor();
    await this.app.executeAsync(
      `const done = arguments[0];
       document.querySelector(".poster-image img").decode()
         .finally(() => requestAnimationFrame(() => requestAnimationFrame(() => done(null))));`,
    );
  }

  studio(): Promise<string> {
    return this.app.locator('.movie-studio').text();
  }

  async start(): Promise<void> {
    await this.app.getByRole('button', { name: 'Tonton movie', exact: true }).click();
  }

  private servers(): Locator {
    return this.app.locator('.movie-servers').getByRole('button');
  }

  serverNames(): Promise<string[]> {
    return this.servers().allTexts();
  }

  chosenServer(): Promise<string> {
    return this.app.locator('.movie-servers').getByRole('button', { pressed: true }).text();
  }

  async waitForWatchAgain(): Promise<void> {
    await this.app.getByRole('button', { name: 'Tonton lagi', exact: true }).waitFor();
  }
}
