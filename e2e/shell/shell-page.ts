import type { Browser, BrowserContext, Page } from 'playwright-core';

export interface Point {
  x: number;
  y: number;
}

/** The interface in a Chromium tab at a given window size, with the shell's landmarks by role. */
export class ShellPage {
  private constructor(
    readonly context: BrowserContext,
    readonly page: Page,
    private readonly origin: string,
  ) {}

  static async open(browser: Browser, origin: string, width: number, height = 800): Promise<ShellPage> {
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: true });
    const page = await context.newPage();
    return new ShellPage(context, page, origin);
  }

  /** Loads an address and waits until the start steps ran and React had a few frames to draw. */
  async goto(path: string): Promise<void> {
    await this.page.goto(`${this.origin}${path}`);
    // The start steps lock zoom before the first render; the reader unlocks it again once drawn.
    await this.page.waitForFunction(
      () =>
        document.querySelector('meta[name="viewport"]')?.getAttribute('content')?.includes('user-scalable=no') ||
        (document.getElementById('root')?.childElementCount ?? 0) > 0,
    );
    await this.frames(3);
  }

  frames(count: number): Promise<void> {
    return this.page.evaluate(
      (n) =>
        new Promise<void>((done) => {
          const next = (left: number) => (left === 0 ? done() : requestAnimationFrame(() => next(left - 1)));
          next(n);
        }),
      count,
    );
  }

  path(): Promise<string> {
    return this.page.evaluate(() => `${location.pathname}${location.search}`);
  }

  historyLength(): Promise<number> {
    return this.page.evaluate(() => history.length);
  }

  mainNavigation() {
    return this.page.getByRole('navigation', { name: 'Navigasi utama' });
  }

  heading(name: string) {
    return this.page.getByRole('heading', { name, exact: true });
  }

  /** The manga detail page's header, drawn as a placeholder while the title loads (no site answers here). */
  mangaDetail() {
    return this.page.locator('.page-container .title-hero').first();
  }

  pageClass(): Promise<string | null> {
    return this.page.locator('.page-container').getAttribute('class');
  }

  openPath(path: string): Promise<boolean> {
    return this.page.evaluate((target) => window.__snlOpenPath?.(target) ?? false, path);
  }

  mainScrollTop(): Promise<number> {
    return this.page.locator('main').evaluate((main) => main.scrollTop);
  }

  /** A real one-finger touch from `from` to `to`, moved in `steps` steps over about `durationMs`. */
  async drag(from: Point, to: Point, durationMs = 200, steps = 5): Promise<void> {
    const cdp = await this.context.newCDPSession(this.page);
    const at = (point: Point) => [{ x: point.x, y: point.y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
    for (let step = 1; step <= steps; step += 1) {
      await new Promise((done) => setTimeout(done, durationMs / steps));
      const point = { x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(point) });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }

  close(): Promise<void> {
    return this.context.close();
  }
}
