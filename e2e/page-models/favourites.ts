import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress } from './shell';

/** The favourites page: a card per favourite, tagged with its new releases. */
export class FavouritesPage {
  constructor(private readonly app: AppWindow) {}

  async open(): Promise<void> {
    await this.app.navigate(appAddress('/favorites'));
    await this.cards().first().waitFor();
  }

  cards(): Locator {
    return this.app.locator('.poster-grid').getByRole('link');
  }

  /** The "+n baru" tag of the first card. */
  newTag(): Locator {
    return this.app.locator('.anime-card__tag').first();
  }

  /** Every mark of something new: card tags and the navigation's badge. */
  newMarks(): Locator {
    return this.app.locator('.anime-card__tag, .release-badge');
  }

  async openFirst(): Promise<void> {
    await this.cards().first().click();
  }

  shelfTab(name: string): Locator {
    return this.app.getByRole('group', { name: 'Rak' }).getByRole('button', { name, exact: true });
  }

  /** The anime titles the grid shows, in order. */
  titles(): Promise<string[]> {
    return this.app.locator('.poster-grid .anime-card__title').allTexts();
  }

  /** Makes each shelf through "Kelola rak", typing its name as a user would. */
  async makeShelves(...names: string[]): Promise<void> {
    await this.app.getByRole('button', { name: 'Kelola rak' }).click();
    const dialog = this.app.getByRole('dialog', { name: 'Kelola rak' });
    for (const name of names) {
      await dialog.getByRole('textbox', { name: 'Nama rak baru' }).click();
      await this.app.pressKeys(...name);
      await dialog.getByRole('button', { name: 'Buat rak' }).click();
      await dialog.getByText(name, { exact: true }).waitFor();
    }
    await dialog.getByRole('button', { name: 'Tutup' }).click();
    await dialog.waitFor({ state: 'hidden' });
  }

  /** "Pindahkan ke rak" from the title's menu, ticking exactly `shelves`. */
  async moveToShelves(title: string, shelves: readonly string[]): Promise<void> {
    await this.app.getByRole('button', { name: `Menu ${title}`, exact: true }).click();
    const menu = this.app.getByRole('dialog', { name: `Menu ${title}` });
    await menu.getByRole('button', { name: 'Pindahkan ke rak' }).click();
    for (const shelf of shelves) await menu.getByRole('checkbox', { name: shelf, exact: true }).click();
    await menu.getByRole('button', { name: 'Simpan' }).click();
    await menu.waitFor({ state: 'hidden' });
  }
}
