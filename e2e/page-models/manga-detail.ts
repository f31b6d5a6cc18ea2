import type { AppWindow } from '../support/app-window';

/** A manga's detail page: its head and chapter list. */
export class MangaDetailPage {
  constructor(private readonly app: AppWindow) {}

  async waitForTitle(): Promise<void> {
    await this.app.locator('.title-hero').getByRole('heading', { level: 1 }).waitFor();
  }

  async waitForChapters(): Promise<void> {
    await this.app.locator('.detail-list__count').waitFor();
  }
}
