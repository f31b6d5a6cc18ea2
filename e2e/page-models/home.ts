import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';

/** The home page: the ranking of new anime and the browsing grid. */
export class HomePage {
  constructor(private readonly app: AppWindow) {}

  rankedLinks(): Locator {
    return this.app.getByRole('region', { name: 'Top 10 anime baru' }).getByRole('link');
  }

  /** The cards of the browsing grid. */
  cards(): Locator {
    return this.app.locator('.paged-grid').getByRole('link');
  }

  private firstCardTitle(): Locator {
    return this.cards().first().locator('.anime-card__title');
  }

  async waitForLists(): Promise<void> {
    await this.rankedLinks().first().waitFor();
    await this.firstCardTitle().waitFor();
  }

  /** Waits until a poster of the grid has come in (from the stand-ins, over TLS the view trusts). */
  async waitForAPoster(): Promise<void> {
    await this.app.waitFor(
      '[...document.querySelectorAll(".paged-grid .anime-card img")].some((img) => img.complete && img.naturalWidth > 0)',
    );
  }

  firstCardText(): Promise<string> {
    return this.firstCardTitle().text();
  }

  async waitForFirstCard(title: string): Promise<void> {
    await this.firstCardTitle().waitFor({ text: title });
  }

  /** The anime ids the ranking links to. */
  rankedIds(): Promise<string[]> {
    return this.rankedLinks().evaluateAll<string[]>(
      'return elements.map((link) => decodeURIComponent(link.pathname.split("/").pop()));',
    );
  }

  /** Waits until the catalogue kept for the next start holds every one of `texts`. */
  async waitForKept(texts: string[]): Promise<void> {
    await this.app.waitFor(
      `${JSON.stringify(texts)}.every((text) => (localStorage.getItem("nontaru:catalogue") ?? "").includes(text))`,
    );
  }

  async openFirstCard(): Promise<void> {
    await this.cards().first().click();
  }
}
