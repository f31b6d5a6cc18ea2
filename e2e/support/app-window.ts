import { spawn, execFileSync, type ChildProcess } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Locator, type ElementReference, type RoleOptions } from './locator';
import { testTls } from './tls';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const TEST_BINARY = join(root, 'build', 'sinelaya-test');
export const SHIPPED_BINARY = join(root, 'build', 'sinelaya');
export const OUTPUT_DIR = join(root, 'test-output');

export interface LaunchOptions {
  /** Home for the app's XDG directories; a fresh one when absent. Reuse it to restart with the same data. */
  home?: string;
  /** Extra environment for the app (e.g. a test CA file). */
  env?: Record<string, string>;
  /** Another copy of the test build to run (the updater replaces the executable it runs from). */
  binary?: string;
  /** Lets the web view itself load the stand-ins' pages and files, whose certificate it does not know. */
  acceptStandinCertificates?: boolean;
}

/** The environment that points the app's XDG directories into `home`. */
export function homeEnvironment(home: string): Record<string, string> {
  return {
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
  };
}

export function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? done(address.port) : fail(new Error('no port'))));
    });
  });
}

async function waitForDriver(base: string, driver: ChildProcess): Promise<void> {
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driver.exitCode}`);
    try {
      const reply = await fetch(`${base}/status`);
      if (reply.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error('WebKitWebDriver did not start');
}

// A fixed transparent dot whose colour flips every frame, so the page paints again; one at a time.
const KEEP_PAINTING = `
  const dot = document.createElement('div');
  Object.assign(dot.style, { position: 'fixed', left: '0', top: '0', width: '1px', height: '1px', pointerEvents: 'none' });
  let flip = false;
  const step = () => {
    flip = !flip;
    dot.style.backgroundColor = flip ? 'rgb(255 255 255 / 0)' : 'rgb(0 0 0 / 0)';
    window.__snlPainting.frame = requestAnimationFrame(step);
  };
  document.documentElement.append(dot);
  window.__snlPainting = { dot, frame: requestAnimationFrame(step) };
`;
const STOP_PAINTING = `
  const painting = window.__snlPainting;
  if (!painting) return;
  cancelAnimationFrame(painting.frame);
  painting.dot.remove();
  delete window.__snlPainting;
`;

/** Longest a script run in the page may take. */
const SCRIPT_TIMEOUT_MS = 300_000;

interface WireReply {
  value: unknown;
}

/** The program a test started itself, and the address of its inspector. */
interface Attached {
  program: ChildProcess;
  inspector: string;
}

function prepareHome(home: string | undefined): string {
  const chosen = home ?? mkdtempSync(join(tmpdir(), 'snl-home-'));
  for (const sub of ['data', 'cache', 'config']) mkdirSync(join(chosen, sub), { recursive: true });
  return chosen;
}

function appEnvironment(home: string, options: LaunchOptions): Record<string, string> {
  return {
    ...homeEnvironment(home),
    // The test CA also keeps every connection of the app on loopback: no test reaches a real site.
    SNL_TEST_CA_FILE: testTls().caFile,
    ...options.env,
  };
}

/** Resolves once something listens on `address` (host:port); fails if `program` ends first. */
async function waitForListener(address: string, program: ChildProcess): Promise<void> {
  const [host = '', port = ''] = address.split(':');
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline) {
    if (program.exitCode !== null) throw new Error(`the program exited with ${program.exitCode}`);
    const listening = await new Promise<boolean>((done) => {
      const socket = connect(Number(port), host, () => {
        socket.end();
        done(true);
      });
      socket.once('error', () => done(false));
    });
    if (listening) return;
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`nothing listens on ${address}`);
}

/** The real app window driven through WebKitWebDriver (test builds only accept automation). */
export class AppWindow {
  private constructor(
    readonly home: string,
    private readonly driver: ChildProcess,
    private readonly base: string,
    private readonly session: string,
    private readonly options: LaunchOptions,
    private readonly attached?: Attached,
  ) {}

  static async launch(options: LaunchOptions = {}): Promise<AppWindow> {
    const home = prepareHome(options.home);
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
      env: { ...process.env, ...appEnvironment(home, options) },
      stdio: 'ignore',
    });
    return AppWindow.open(home, driver, port, options);
  }

  /**
   * Starts the program itself with its inspector on a port of ours and drives it from a driver
   * pointed at that port. The driver's session ends with the web process it drove; `reattach`
   * then opens a new one on the same running program.
   */
  static async launchAttached(options: LaunchOptions = {}): Promise<AppWindow> {
    const home = prepareHome(options.home);
    const inspector = `127.0.0.1:${await freePort()}`;
    const program = spawn(options.binary ?? TEST_BINARY, [], {
      // WebKitWebDriver announces itself to a program it starts through this same variable.
      env: { ...process.env, ...appEnvironment(home, options), WEBKIT_INSPECTOR_SERVER: inspector },
      stdio: 'ignore',
    });
    try {
      await waitForListener(inspector, program);
      return await AppWindow.attach(home, program, inspector, options);
    } catch (error) {
      program.kill('SIGTERM');
      throw error;
    }
  }

  private static async attach(
    home: string,
    program: ChildProcess,
    inspector: string,
    options: LaunchOptions,
  ): Promise<AppWindow> {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, `--target=${inspector}`], { stdio: 'ignore' });
    return AppWindow.open(home, driver, port, options, { program, inspector });
  }

  /** A fresh driver and session on the same running program, for after its web process ended. */
  async reattach(): Promise<AppWindow> {
    if (!this.attached) throw new Error('only a window started by launchAttached can be attached again');
    await this.stopDriver();
    return AppWindow.attach(this.home, this.attached.program, this.attached.inspector, this.options);
  }

  private static async open(
    home: string,
    driver: ChildProcess,
    port: number,
    options: LaunchOptions,
    attached?: Attached,
  ): Promise<AppWindow> {
    const base = `http://127.0.0.1:${port}`;
    try {
      await waitForDriver(base, driver);
      const reply = await fetch(`${base}/session`, {
        method: 'POST',
        body: JSON.stringify({
          capabilities: {
            alwaysMatch: {
              'webkitgtk:browserOptions': { binary: options.binary ?? TEST_BINARY, args: [] },
              ...(options.acceptStandinCertificates ? { acceptInsecureCerts: true } : {}),
            },
          },
        }),
      });
      const body = (await reply.json()) as { value: { sessionId?: string; message?: string } };
      if (!reply.ok || !body.value.sessionId) throw new Error(`no session: ${body.value.message ?? reply.status}`);
      const window = new AppWindow(home, driver, base, body.value.sessionId, options, attached);
      // Waits carry their own deadlines; the driver's 30 s default would cut the longer ones short.
      await window.command('POST', '/timeouts', { script: SCRIPT_TIMEOUT_MS });
      await window.waitForLoad();
      return window;
    } catch (error) {
      driver.kill();
      throw error;
    }
  }

  private async command(method: 'GET' | 'POST' | 'DELETE', path: string, body?: unknown): Promise<unknown> {
    const reply = await fetch(`${this.base}/session/${this.session}${path}`, {
      method,
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
    const parsed = (await reply.json()) as WireReply;
    if (!reply.ok) {
      const value = parsed.value as { error?: string; message?: string };
      throw new Error(`${path}: ${value.error ?? reply.status} ${value.message ?? ''}`);
    }
    return parsed.value;
  }

  /** The WebKitWebDriver process; a window from `launch` runs the app as its child. */
  get driverPid(): number {
    return this.driver.pid ?? 0;
  }

  /** Runs a function body in the page; `arguments` holds the args. */
  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.command('POST', '/execute/sync', { script, args }) as Promise<T>;
  }

  /** Runs a function body whose last argument is the callback that ends it. */
  executeAsync<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.command('POST', '/execute/async', { script, args }) as Promise<T>;
  }

  /** Resolves after the document's load event plus two animation frames, so the first paint is done. */
  async waitForLoad(): Promise<void> {
    await this.executeAsync<null>(`
      const done = arguments[arguments.length - 1];
      const painted = () => requestAnimationFrame(() => requestAnimationFrame(() => done()));
      if (document.readyState === 'complete') painted(); else addEventListener('load', painted, { once: true });
    `);
  }

  /** Waits until the expression is truthy in the page, re-checking on every animation frame. */
  async waitFor(expression: string, timeoutMs = 15_000): Promise<void> {
    // Written into the script itself: the page's content policy refuses strings evaluated as code.
    const ok = await this.executeAsync<boolean>(
      `
      const [timeout, done] = arguments;
      const test = () => (${expression});
      const until = performance.now() + timeout;
      const check = () => {
        let value = false;
        try { value = Boolean(test()); } catch { value = false; }
        if (value) done(true); else if (performance.now() > until) done(false); else requestAnimationFrame(check);
      };
      check();
    `,
      timeoutMs,
    );
    if (!ok) throw new Error(`timed out waiting for ${expression}`);
  }

  /**
   * Waits until the pictures in view have come in and the ones that loaded are decoded and painted:
   * `complete` alone comes before an async decode reaches the screen. Lazy pictures out of view may
   * never start, so they are not waited for.
   */
  async waitForPictures(timeoutMs = 15_000): Promise<void> {
    const shown = `[...document.images].filter((image) => {
      const box = image.getBoundingClientRect();
      return box.bottom > 0 && box.top < innerHeight && box.right > 0 && box.left < innerWidth;
    })`;
    await this.waitFor(`${shown}.every((image) => image.complete)`, timeoutMs);
    await this.executeAsync<null>(`
      const done = arguments[arguments.length - 1];
      const loaded = ${shown}.filter((image) => image.naturalWidth > 0);
      Promise.all(loaded.map((image) => image.decode().catch(() => null)))
        .then(() => requestAnimationFrame(() => requestAnimationFrame(() => done(null))));
    `);
  }

  /** A real pointer click on the first element found by a CSS selector or an XPath. */
  async click(using: 'css selector' | 'xpath', value: string): Promise<void> {
    await this.clickElement((await this.command('POST', '/element', { using, value })) as ElementReference);
  }

  /** A real pointer click on an element a script or a locator returned. */
  async clickElement(element: ElementReference): Promise<void> {
    const id = Object.values(element)[0];
    if (!id) throw new Error('no element to click');
    await this.command('POST', `/element/${id}/click`, {});
  }

  private get document(): Locator {
    return new Locator(this, [], 'the window');
  }

  getByRole(role: string, options?: RoleOptions): Locator {
    return this.document.getByRole(role, options);
  }

  getByText(text: string, options?: { exact?: boolean }): Locator {
    return this.document.getByText(text, options);
  }

  /** By CSS, for what has no role, label or text of its own; page models only. */
  locator(selector: string): Locator {
    return this.document.locator(selector);
  }

  /** Real key presses: each entry is pressed and released in turn; an array is a chord (e.g. Shift+N). */
  async pressKeys(...presses: (string | string[])[]): Promise<void> {
    const actions = presses.flatMap((press) => {
      const keys = typeof press === 'string' ? [press] : press;
      return [
        ...keys.map((value) => ({ type: 'keyDown', value })),
        ...[...keys].reverse().map((value) => ({ type: 'keyUp', value })),
      ];
    });
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await this.command('DELETE', '/actions');
  }

  /** Scripts and finds run inside the frame the locator finds until `leaveFrame`. */
  async enterFrame(frame: Locator): Promise<void> {
    await this.command('POST', '/frame', { id: await frame.element() });
  }

  async leaveFrame(): Promise<void> {
    await this.command('POST', '/frame', { id: null });
  }

  /** Runs `steps` inside the frame the locator finds and comes back out even when they fail. */
  async insideFrame<T>(frame: Locator, steps: () => Promise<T>): Promise<T> {
    await this.enterFrame(frame);
    try {
      return await steps();
    } finally {
      await this.leaveFrame();
    }
  }

  async windowHandles(): Promise<string[]> {
    return (await this.command('GET', '/window/handles')) as string[];
  }

  /**
   * A click of the X server at a point of the view (CSS pixels from its top left), where WebDriver cannot reach
   * (inside frames): `count` clicks in a row (2 is a double click) of `button` (4 turns the wheel up), with Ctrl held if asked.
   */
  clickAtPoint(x: number, y: number, { count = 1, button = 1, ctrl = false } = {}): void {
    const { id } = x11Window('Sinelaya');
    const at = ['mousemove', '--window', id, String(Math.round(x)), String(Math.round(y))];
    const click = ['click', '--repeat', String(count), '--delay', '60', String(button)];
    execFileSync('xdotool', ctrl ? [...at, 'keydown', 'ctrl', ...click, 'keyup', 'ctrl'] : [...at, ...click]);
  }

  async navigate(url: string): Promise<void> {
    await this.command('POST', '/url', { url });
  }

  async url(): Promise<string> {
    return (await this.command('GET', '/url')) as string;
  }

  async reload(): Promise<void> {
    await this.command('POST', '/refresh', {});
  }

  async setWindowRect(rect: { width?: number; height?: number; x?: number; y?: number }): Promise<void> {
    await this.command('POST', '/window/rect', rect);
  }

  /**
   * PNG of the view, also written to test-output/<name>.png for a look by eye. The driver takes it
   * after the page's next paint, and a page drawn without compositing paints only when something in
   * it changes: until the picture is taken, one transparent pixel changes on every frame.
   */
  async screenshot(name: string): Promise<Buffer> {
    await this.execute(KEEP_PAINTING);
    let png: Buffer;
    try {
      png = Buffer.from((await this.command('GET', '/screenshot')) as string, 'base64');
    } finally {
      await this.execute(STOP_PAINTING);
    }
    mkdirSync(OUTPUT_DIR, { recursive: true });
    writeFileSync(join(OUTPUT_DIR, `${name}.png`), png);
    return png;
  }

  /** Ends the session the way a user closing the window would, so local storage is flushed. */
  async close(): Promise<void> {
    try {
      await fetch(`${this.base}/session/${this.session}`, { method: 'DELETE' });
    } finally {
      await this.stopDriver();
      if (this.attached) await ended(this.attached.program);
    }
  }

  private async stopDriver(): Promise<void> {
    if (this.driver.exitCode !== null || this.driver.signalCode !== null) return;
    const exited = new Promise((done) => this.driver.once('exit', done));
    this.driver.kill('SIGTERM');
    await exited;
  }

  /** Closes the window and starts the app again on the same data. */
  async restart(options: Omit<LaunchOptions, 'home'> = {}): Promise<AppWindow> {
    await this.close();
    return AppWindow.launch({ ...options, home: this.home });
  }
}

/** Waits for a program closing its window to end, and ends it if it does not. */
async function ended(program: ChildProcess): Promise<void> {
  if (program.exitCode !== null || program.signalCode !== null) return;
  const exited = new Promise((done) => program.once('exit', done));
  const stop = setTimeout(() => program.kill('SIGTERM'), 10_000);
  await exited;
  clearTimeout(stop);
}

/** X11 facts about the app's top-level window, read with xdotool. */
export function x11Window(title: string): { id: string; x: number; y: number; width: number; height: number } {
  const ids = execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], { encoding: 'utf8' })
    .trim()
    .split('\n')
    .filter(Boolean);
  const id = ids.at(-1);
  if (!id) throw new Error(`no window named ${title}`);
  const geometry = execFileSync('xdotool', ['getwindowgeometry', '--shell', id], { encoding: 'utf8' });
  const field = (name: string) => Number(new RegExp(`${name}=(\\d+)`).exec(geometry)?.[1]);
  return { id, x: field('X'), y: field('Y'), width: field('WIDTH'), height: field('HEIGHT') };
}
