import type { AppWindow } from '../support/app-window';
import { appAddress } from './shell';

/** The history page's anime list: a row per anime with its last episode and place. */
export class HistoryPage {
  constructor(private readonly app: AppWindow) {}

  async open(): Promise<void> {
    await this.app.navigate(appAddress('/history'));
  }

  async waitForRows(): Promise<void> {
    await this.app.locator('.history-row').first().waitFor();
  }

  /** Waits until the first row shows the place reached, as "m:ss / m:ss". */
  async waitForFirstPlace(clock: string): Promise<void> {
    await this.app.locator('.history-row__clock').first().waitFor({ text: clock });
  }

  titles(): Promise<string[]> {
    return this.app.locator('.history-row__title').allTexts();
  }

  async continueWatching(title: string, episodeTitle: string): Promise<void> {
    await this.app.getByRole('link', { name: `Lanjut ${title} ${episodeTitle}`, exact: true }).click();
  }
}
