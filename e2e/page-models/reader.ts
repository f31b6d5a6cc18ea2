import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';

const VIEWPORT = 'document.querySelector("meta[name=viewport]").content';

/** Where a page shown in the window sits. */
export interface ShownPage {
  index: number;
  left: number;
  top: number;
}

/** The reader: a chapter's pages in one strip or a page at a time, with chapter navigation above and below. */
export class ReaderPage {
  constructor(private readonly app: AppWindow) {}

  page(index: number): Locator {
    return this.app.locator('.reader-page').nth(index);
  }

  /** Waits until each of the pages has its picture decoded. */
  async waitForDecoded(indices: number[], timeoutMs: number): Promise<void> {
    const decoded = indices.map(
      (index) => `(document.querySelectorAll(".reader-page")[${index}]?.querySelector("img")?.naturalWidth ?? 0) > 0`,
    );
    await this.app.waitFor(decoded.join(' && '), timeoutMs);
  }

  /** Waits until the page's top sits at the top of the main area (and its picture is decoded). */
  async waitForAtTop(index: number, timeoutMs: number): Promise<void> {
    await this.waitForDecoded([index], timeoutMs);
    await this.app.waitFor(
      `(() => { const page = document.querySelectorAll(".reader-page")[${index}];
        return page && Math.abs(page.getBoundingClientRect().top - document.querySelector("main").getBoundingClientRect().top) <= 1; })()`,
      timeoutMs,
    );
  }

  async scrollTo(index: number, block: 'start' | 'center' = 'start'): Promise<void> {
    await this.page(index).scrollIntoView(block);
  }

  /** Natural sizes of the first `count` pictures. */
  pictureSizes(count: number): Promise<[number, number][]> {
    return this.app
      .locator('.reader-page img')
      .evaluateAll<[number, number][]>(
        `return elements.slice(0, ${count}).map((image) => [image.naturalWidth, image.naturalHeight]);`,
      );
  }

  pictureAddress(index: number): Promise<string> {
    return this.page(index).getByRole('img').evaluate<string>('return element.src;');
  }

  /** The failure a page shows in place of its picture. */
  failure(pageNumber: number): Locator {
    return this.app.getByText(`Halaman ${pageNumber} gagal dimuat.`);
  }

  async retry(index: number): Promise<void> {
    await this.page(index).getByRole('button', { name: 'Coba lagi', exact: true }).click();
  }

  newestNote(): Locator {
    return this.app.getByText('Ini chapter terbaru.', { exact: true });
  }

  async scrollToFoot(): Promise<void> {
    await this.app.locator('.reader__foot').scrollIntoView('end');
  }

  viewport(): Promise<string> {
    return this.app.execute<string>(`return ${VIEWPORT}`);
  }

  /** The labels of the chapter buttons that lead nowhere (no such chapter). */
  inactiveChapterButtons(): Promise<string[]> {
    return this.app.locator('.chapter-nav__inactive').allTexts();
  }

  async openChapterList(): Promise<void> {
    await this.app
      .getByRole('navigation', { name: 'Navigasi chapter' })
      .getByRole('link', { name: 'Daftar chapter', exact: true })
      .first()
      .click();
  }

  private modes(): Locator {
    return this.app.getByRole('radiogroup', { name: 'Mode baca' });
  }

  /** The label of the reading mode checked in the reader's menu. */
  mode(): Promise<string | null> {
    return this.modes().evaluate<string | null>(
      'return element.querySelector("[aria-checked=true]")?.textContent ?? null;',
    );
  }

  async waitForMode(label: string, timeoutMs: number): Promise<void> {
    await this.app.waitFor(
      `document.querySelector('[role=radiogroup][aria-label="Mode baca"] [aria-checked=true]')?.textContent === ${JSON.stringify(label)}`,
      timeoutMs,
    );
  }

  async chooseMode(label: string): Promise<void> {
    await this.modes().getByRole('radio', { name: label, exact: true }).click();
  }

  /** The pages drawn in the window, in document order. */
  shownPages(): Promise<ShownPage[]> {
    return this.app.locator('.reader-page').evaluateAll<ShownPage[]>(
      `return elements.flatMap((page, index) => {
        const box = page.getBoundingClientRect();
        return box.width > 0 ? [{ index, left: Math.round(box.left), top: Math.round(box.top) }] : [];
      });`,
    );
  }

  /** Waits until exactly these pages are drawn, with their pictures decoded. */
  async waitForShown(indices: number[], timeoutMs: number): Promise<void> {
    await this.waitForDecoded(indices, timeoutMs);
    await this.app.waitFor(
      `JSON.stringify([...document.querySelectorAll(".reader-page")].flatMap((page, index) =>
        page.getBoundingClientRect().width > 0 ? [index] : [])) === ${JSON.stringify(JSON.stringify(indices))}`,
      timeoutMs,
    );
  }

  /** The page number and chapter shown over the pages. */
  overlay(): Promise<string> {
    return this.app.locator('.reader-overlay').text();
  }

  private async pagedBox(): Promise<{ left: number; top: number; width: number; height: number }> {
    return this.app
      .locator('.reader-paged')
      .evaluate(
        'const box = element.getBoundingClientRect(); return { left: box.left, top: box.top, width: box.width, height: box.height };',
      );
  }

  /** A real click on the paged view, `across` of its width from its left edge; the turn waits out a double click. */
  async clickAcross(across: number, count = 1): Promise<void> {
    const box = await this.pagedBox();
    this.app.clickAtPoint(box.left + box.width * across, box.top + box.height / 2, { count });
  }

  /** Turns the wheel up once with Ctrl held, over the paged view's middle. */
  async ctrlWheelUp(): Promise<void> {
    const box = await this.pagedBox();
    this.app.clickAtPoint(box.left + box.width / 2, box.top + box.height / 2, { button: 4, ctrl: true });
  }

  /** How many times the paged view's width its pages are drawn at. */
  zoom(): Promise<number> {
    return this.app
      .locator('.reader-paged__view')
      .evaluate<number>('return Math.round((element.offsetWidth / element.parentElement.clientWidth) * 100) / 100;');
  }

  async waitForZoom(scale: number, timeoutMs: number): Promise<void> {
    await this.app.waitFor(
      `(() => { const view = document.querySelector(".reader-paged__view");
        return view && Math.round((view.offsetWidth / view.parentElement.clientWidth) * 100) / 100 === ${scale}; })()`,
      timeoutMs,
    );
  }
}
