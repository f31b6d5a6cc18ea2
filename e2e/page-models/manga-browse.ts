import type { AppWindow } from '../support/app-window';

/** The manga browse page: its grid of covers. */
export class MangaBrowsePage {
  constructor(private readonly app: AppWindow) {}

  async waitForCovers(): Promise<void> {
    // A card's cover stands beside its title, so it is decorative: no role to find it by.
    await this.app.locator('.paged-grid .manga-card img').first().waitFor();
  }
}
