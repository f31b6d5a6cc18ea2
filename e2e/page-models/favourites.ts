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
}
