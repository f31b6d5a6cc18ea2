import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';

/** Where the window serves an in-app path. */
export const appAddress = (path: string): string => `app://localhost${path}`;

/** The pictures in sight (lazy ones further down may still wait). */
const PICTURES_IN_SIGHT = `[...document.images].filter((img) => {
  const r = img.getBoundingClientRect();
  return r.width > 0 && r.bottom > 0 && r.top < innerHeight;
})`;

/** The frame around every page: navigation, banner place, addresses, window size and drawing. */
export class Shell {
  constructor(readonly app: AppWindow) {}

  /** Loads an in-app path as a new document. */
  async open(path: string): Promise<void> {
    await this.app.navigate(appAddress(path));
  }

  /** Loads an in-app path and waits for its first paint. */
  async load(path: string): Promise<void> {
    await this.open(path);
    await this.app.waitForLoad();
  }

  mainNavigation(): Locator {
    return this.app.getByRole('navigation', { name: 'Navigasi utama' });
  }

  /** The count of favourites with new releases, beside the favourites item. */
  releaseBadge(): Locator {
    return this.mainNavigation().getByLabel('favorit punya episode atau chapter baru');
  }

  /** The alert that the library could not be saved on the device. */
  unsavedAlert(): Locator {
    return this.app.getByRole('alert').filter({ hasText: 'Penyimpanan perangkat penuh' });
  }

  /** What a failed page's error box adds under its sentence about the page's site. */
  pageErrorNote(): Locator {
    return this.app.getByRole('alert').locator('.error-box__note');
  }

  /** Opens a page from the main navigation, in the same document. */
  async navigateTo(item: string): Promise<void> {
    await this.mainNavigation().getByRole('link', { name: item, exact: true }).click();
  }

  /** The update banner's announcement. */
  updateBanner(): Locator {
    return this.app.locator('.banner-place').getByRole('status');
  }

  async dismissUpdate(): Promise<void> {
    await this.updateBanner().getByRole('button', { name: 'Nanti', exact: true }).click();
  }

  path(): Promise<string> {
    return this.app.execute<string>('return location.pathname');
  }

  async waitForPath(path: string, timeoutMs?: number): Promise<void> {
    await this.app.waitFor(`location.pathname === ${JSON.stringify(path)}`, timeoutMs);
  }

  /** Opens a path the way the host asks the page to: through its global entry point. */
  async openFromHost(path: string): Promise<void> {
    await this.app.waitFor('window.__snlOpenPath');
    await this.app.execute('window.__snlOpenPath(arguments[0])', path);
    await this.waitForPath(path);
  }

  /** The animations of the page entering and of a loading placeholder, as this window draws them. */
  motion(): Promise<[string, string]> {
    return this.app.execute<[string, string]>(
      `const placeholder = Object.assign(document.createElement("div"), { className: "skeleton" });
       document.body.append(placeholder);
       return [document.querySelector(".page-container"), placeholder].map((e) => getComputedStyle(e).animationName);`,
    );
  }

  /** How the host lets the view draw: "allowed" or "never" accelerated. */
  acceleration(): Promise<unknown> {
    return this.app.execute('return window.__snlAcceleration');
  }

  async waitForAcceleration(acceleration: string): Promise<void> {
    await this.app.waitFor(`window.__snlAcceleration === ${JSON.stringify(acceleration)}`);
  }

  /** When the first contentful paint came, in milliseconds since the epoch. */
  firstPaintTime(): Promise<number> {
    return this.app.execute<number>(
      'return performance.timeOrigin + performance.getEntriesByName("first-contentful-paint")[0].startTime',
    );
  }

  /** Resizes the window and waits until the page has been drawn at the new size. */
  async resize(width: number, height: number): Promise<void> {
    await this.app.setWindowRect({ width, height });
    await this.app.waitFor(`innerWidth === ${width} && innerHeight === ${height}`);
    await this.app.waitForLoad();
  }

  /** Waits until every picture in sight has loaded and its decode reached the screen. */
  async waitForPicturesInSight(): Promise<void> {
    await this.app.waitFor(`${PICTURES_IN_SIGHT}.every((img) => img.complete && img.naturalWidth > 0)`);
    await this.app.executeAsync(`
      const done = arguments[arguments.length - 1];
      Promise.all(${PICTURES_IN_SIGHT}.map((img) => img.decode().catch(() => undefined)))
        .then(() => requestAnimationFrame(() => requestAnimationFrame(() => done())));
    `);
  }

  /** Makes the window narrow, the way a phone-sized window is: 500 × 900. */
  async narrow(): Promise<void> {
    await this.app.setWindowRect({ width: 500, height: 900 });
    await this.app.waitFor('innerWidth <= 500 && innerHeight > 800');
  }

  /** Gives the window its opening size back, 1100 × 700. */
  async wide(): Promise<void> {
    await this.app.setWindowRect({ width: 1100, height: 700 });
    await this.app.waitFor('innerWidth > 1000');
  }

  /** Wide and narrow pictures of the page on show, for a look by eye, each once `ready` and its pictures are. */
  async screenshots(name: string, ready: () => Promise<void>): Promise<void> {
    await ready();
    await this.waitForPicturesInSight();
    await this.app.screenshot(`${name}-wide`);
    await this.narrow();
    await ready();
    await this.waitForPicturesInSight();
    await this.app.screenshot(`${name}-narrow`);
    await this.wide();
  }
}
