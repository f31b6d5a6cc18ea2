import type { AppWindow } from '../support/app-window';
import { appAddress } from './shell';

/** A genre's page of anime, a grid page at a time. */
export class GenrePage {
  constructor(private readonly app: AppWindow) {}

  async open(genreId: string, page: number): Promise<void> {
    await this.app.navigate(appAddress(`/genres/${genreId}?page=${page}`));
  }

  async waitForCards(): Promise<void> {
    await this.app.locator('.paged-grid').getByRole('link').first().waitFor();
  }
}
