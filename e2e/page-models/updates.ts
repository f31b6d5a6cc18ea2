import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress } from './shell';

/** The updates feed: one row per new episode or chapter of a favourite. */
export class UpdatesPage {
  constructor(private readonly app: AppWindow) {}

  async open(): Promise<void> {
    await this.app.navigate(appAddress('/updates'));
    await this.app.getByRole('heading', { name: 'Pembaruan', level: 1 }).waitFor();
  }

  entries(): Locator {
    return this.app.getByRole('list', { name: 'Pembaruan favorit' }).getByRole('listitem');
  }

  /** The episode or chapter lines ("Episode 18 · baru saja"), newest first. */
  lines(): Promise<string[]> {
    return this.entries().locator('.updates-row__line').allTexts();
  }

  async openEntry(index: number): Promise<void> {
    await this.entries().nth(index).getByRole('link').click();
  }

  async markSeen(title: string): Promise<void> {
    await this.app.getByRole('button', { name: `Tandai sudah dilihat: ${title}` }).click();
  }
}
