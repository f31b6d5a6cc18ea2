import type { AppWindow } from '../support/app-window';

/** The manga browse page: its grid of covers. */
export class MangaBrowsePage {
  constructor(private readonly app: AppWindow) {}

  async waitForCovers(): Promise<void> {
    await this.app.locator('.paged-grid .manga-card').getByRole('img').first().waitFor();
  }
}
