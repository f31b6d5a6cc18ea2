/** One step of a locator: what to find inside each element the steps before it found. */
export type Query =
  | { by: 'role'; role: string; name?: string; exact?: boolean; pressed?: boolean; level?: number }
  | { by: 'label'; label: string; exact?: boolean }
  | { by: 'text'; text: string; exact?: boolean }
  | { by: 'css'; selector: string };

interface Step {
  query: Query;
  /** Keeps the found elements whose text holds this (case-insensitive). */
  hasText?: string;
  /** Keeps the found elements inside which these steps find something. */
  has?: Step[];
  /** Keeps one found element by its place. */
  nth?: number;
}

/** The reference WebDriver gives for an element a script returned. */
export type ElementReference = Record<string, string>;

/** What a locator needs of the window it searches. */
export interface ScriptedPage {
  execute<T>(script: string, ...args: unknown[]): Promise<T>;
  executeAsync<T>(script: string, ...args: unknown[]): Promise<T>;
  clickElement(element: ElementReference): Promise<void>;
}

export interface RoleOptions {
  name?: string;
  /** The whole accessible name, case and all; otherwise a part of it in any case. */
  exact?: boolean;
  /** Only toggle buttons in this state. */
  pressed?: boolean;
  /** Only headings of this level. */
  level?: number;
}

export interface WaitOptions {
  /** "visible" (the default): one shown; "hidden": none shown; "attached": one in the document; "detached": none. */
  state?: 'visible' | 'hidden' | 'attached' | 'detached';
  /** And its text, whitespace folded, is exactly this. */
  text?: string;
  timeoutMs?: number;
}

// Page code. Roles find only what assistive technology is shown; labels and text find hidden elements too,
// and waits ask for a shown one unless told otherwise. Roles and names as assistive technology reads them, for the elements these pages use:
// an explicit role first, else the element's implicit one; the name from aria-labelledby, aria-label,
// a form label, an image's alt, the content (for the roles named by it) or the title.
const RESOLVE = `
const fold = (text) => text.replace(/\\s+/g, ' ').trim();
const INPUT_ROLES = { button: 'button', submit: 'button', reset: 'button', image: 'button', checkbox: 'checkbox',
  radio: 'radio', range: 'slider', search: 'searchbox', number: 'spinbutton' };
const TAG_ROLES = { BUTTON: 'button', NAV: 'navigation', MAIN: 'main', ASIDE: 'complementary', ARTICLE: 'article',
  DIALOG: 'dialog', UL: 'list', OL: 'list', LI: 'listitem', TEXTAREA: 'textbox', SELECT: 'combobox', TABLE: 'table',
  TR: 'row', TD: 'cell', TH: 'columnheader', OUTPUT: 'status', PROGRESS: 'progressbar', HR: 'separator',
  H1: 'heading', H2: 'heading', H3: 'heading', H4: 'heading', H5: 'heading', H6: 'heading' };
const NAMED_BY_CONTENT = new Set(['button', 'link', 'heading', 'tab', 'menuitem', 'option', 'cell', 'columnheader',
  'row', 'checkbox', 'radio', 'switch', 'tooltip', 'treeitem']);
const roleOf = (element) => {
  const explicit = element.getAttribute('role')?.trim().split(/\\s+/)[0];
  if (explicit) return explicit;
  const tag = element.tagName;
  if ((tag === 'A' || tag === 'AREA') && element.hasAttribute('href')) return 'link';
  if (tag === 'INPUT') return INPUT_ROLES[element.type] ?? 'textbox';
  if (tag === 'IMG') return element.getAttribute('alt') === '' ? 'presentation' : 'img';
  if (tag === 'SECTION' || tag === 'FORM') {
    const named = element.hasAttribute('aria-label') || element.hasAttribute('aria-labelledby');
    return named ? (tag === 'FORM' ? 'form' : 'region') : null;
  }
  return TAG_ROLES[tag] ?? null;
};
const levelOf = (element) => Number(element.getAttribute('aria-level') ?? /^H(\\d)$/.exec(element.tagName)?.[1]);
const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
const inTree = (element) => !element.closest('[aria-hidden="true"]') && shown(element);
const contentText = (node) => [...node.childNodes].map((child) => {
  if (child.nodeType === Node.TEXT_NODE) return child.textContent;
  if (child.nodeType !== Node.ELEMENT_NODE || !inTree(child)) return '';
  const label = child.getAttribute('aria-label');
  if (label) return ' ' + label + ' ';
  if (child.tagName === 'IMG') return ' ' + (child.getAttribute('alt') ?? '') + ' ';
  return getComputedStyle(child).display.startsWith('inline') ? contentText(child) : ' ' + contentText(child) + ' ';
}).join('');
const labelledBy = (element) => {
  const ids = element.getAttribute('aria-labelledby');
  return ids ? ids.split(/\\s+/).map((id) => { const e = document.getElementById(id); return e ? contentText(e) : ''; }).join(' ') : '';
};
const formLabels = (element) => [...(element.labels ?? [])].map(contentText).join(' ');
const nameOf = (element, role) => fold(labelledBy(element) || element.getAttribute('aria-label') || formLabels(element)
  || (element.tagName === 'IMG' ? element.getAttribute('alt') ?? '' : '')
  || (NAMED_BY_CONTENT.has(role) ? contentText(element) : '') || element.getAttribute('title') || '');
const matches = (actual, wanted, exact) => exact ? actual === wanted : actual.toLowerCase().includes(wanted.toLowerCase());
const own = (root) => [...root.querySelectorAll('*')];
const find = (query, root) => {
  switch (query.by) {
    case 'css': return [...root.querySelectorAll(query.selector)];
    case 'role': return own(root).filter((element) => {
      const role = roleOf(element);
      if (role !== query.role || !inTree(element)) return false;
      if (query.pressed !== undefined && element.getAttribute('aria-pressed') !== String(query.pressed)) return false;
      if (query.level !== undefined && levelOf(element) !== query.level) return false;
      return query.name === undefined || matches(nameOf(element, role), query.name, query.exact);
    });
    case 'label': return own(root).filter((element) =>
      [labelledBy(element), element.getAttribute('aria-label') ?? '', formLabels(element)]
        .some((label) => label && matches(fold(label), query.label, query.exact)));
    case 'text': {
      const holds = (element) => matches(fold(element.textContent), query.text, query.exact);
      // The innermost elements holding the text, as a reader points at it.
      return own(root).filter((element) => !['SCRIPT', 'STYLE'].includes(element.tagName)
        && holds(element) && ![...element.children].some(holds));
    }
  }
};
const resolve = (steps, root = document) => steps.reduce((found, step) => {
  const next = [...new Set(found.flatMap((scope) => find(step.query, scope)))]
    .filter((element) => step.hasText === undefined || matches(fold(element.textContent), step.hasText, false))
    .filter((element) => step.has === undefined || resolve(step.has, element).length > 0);
  if (step.nth === undefined) return next;
  const one = next.at(step.nth);
  return one ? [one] : [];
}, [root]).filter((element) => element !== root);
`;

const STATE_TEST = `
const ready = (found, wait) => {
  if (wait.state === 'hidden') return !found.some(shown);
  if (wait.state === 'detached') return found.length === 0;
  const candidates = wait.state === 'attached' ? found : found.filter(shown);
  return candidates.some((element) => wait.text === undefined || fold(element.textContent) === wait.text);
};
`;

/** Elements of the page found by role, label or text, in the manner of Playwright's locators. */
export class Locator {
  constructor(
    private readonly page: ScriptedPage,
    private readonly steps: readonly Step[],
    /** How failures name it. */
    readonly description: string,
  ) {}

  private then(query: Query, description: string): Locator {
    return new Locator(this.page, [...this.steps, { query }], `${this.description} › ${description}`);
  }

  private narrowed(change: Partial<Step>, description: string): Locator {
    const last = this.steps.at(-1);
    if (!last) throw new Error('an empty locator cannot be narrowed');
    return new Locator(
      this.page,
      [...this.steps.slice(0, -1), { ...last, ...change }],
      `${this.description}${description}`,
    );
  }

  getByRole(role: string, options: RoleOptions = {}): Locator {
    return this.then({ by: 'role', role, ...options }, `${role} "${options.name ?? ''}"`);
  }

  getByLabel(label: string, options: { exact?: boolean } = {}): Locator {
    return this.then({ by: 'label', label, ...options }, `label "${label}"`);
  }

  getByText(text: string, options: { exact?: boolean } = {}): Locator {
    return this.then({ by: 'text', text, ...options }, `text "${text}"`);
  }

  /** By CSS, for what has no role, label or text of its own; page models only. */
  locator(selector: string): Locator {
    return this.then({ by: 'css', selector }, selector);
  }

  /** Keeps the found elements whose text holds `hasText`, or inside which `has` finds something. */
  filter(filter: { hasText: string } | { has: Locator }): Locator {
    if ('hasText' in filter) return this.narrowed(filter, ` with text "${filter.hasText}"`);
    return this.narrowed({ has: [...filter.has.steps] }, ` with ${filter.has.description}`);
  }

  nth(index: number): Locator {
    return this.narrowed({ nth: index }, `[${index}]`);
  }

  first(): Locator {
    return this.nth(0);
  }

  /** Waits until the locator finds what `options` asks for; fails with its description on time-out. */
  async waitFor(options: WaitOptions = {}): Promise<void> {
    const { timeoutMs = 15_000, ...wait } = options;
    const ok = await this.page.executeAsync<boolean>(
      `${RESOLVE}${STATE_TEST}
      const [steps, wait, timeout, done] = arguments;
      const until = performance.now() + timeout;
      const check = () => {
        if (ready(resolve(steps), wait)) done(true);
        else if (performance.now() > until) done(false);
        else requestAnimationFrame(check);
      };
      check();`,
      this.steps,
      wait,
      timeoutMs,
    );
    if (!ok) throw new Error(`timed out waiting for ${this.description} ${JSON.stringify(wait)}`);
  }

  /** Runs a function body with `element` the one element found (and its further arguments in `args`). */
  async evaluate<T>(body: string, ...args: unknown[]): Promise<T> {
    return this.page.execute<T>(
      `${RESOLVE}
      const [steps, description, ...args] = arguments;
      const found = resolve(steps);
      if (found.length !== 1) throw new Error(found.length + ' elements for ' + description);
      return ((element) => { ${body} })(found[0]);`,
      this.steps,
      this.description,
      ...args,
    );
  }

  /** Runs a function body once with `elements`, every element found. */
  evaluateAll<T>(body: string): Promise<T> {
    return this.page.execute<T>(`${RESOLVE} return ((elements) => { ${body} })(resolve(arguments[0]));`, this.steps);
  }

  count(): Promise<number> {
    return this.evaluateAll<number>('return elements.length;');
  }

  /** The text with whitespace folded, as a user reads it. */
  text(): Promise<string> {
    return this.evaluate<string>('return element.textContent.replace(/\\s+/g, " ").trim();');
  }

  allTexts(): Promise<string[]> {
    return this.evaluateAll<string[]>(
      'return elements.map((element) => element.textContent.replace(/\\s+/g, " ").trim());',
    );
  }

  /** The one element found, for WebDriver commands on it. */
  async element(): Promise<ElementReference> {
    await this.waitFor({ state: 'attached' });
    return this.evaluate<ElementReference>('return element;');
  }

  /** A real pointer click on the one element found, once it is shown. */
  async click(): Promise<void> {
    await this.waitFor();
    await this.page.clickElement(await this.element());
  }

  async focus(): Promise<void> {
    await this.evaluate<null>('element.focus(); return null;');
  }

  async scrollIntoView(block: 'start' | 'center' | 'end' = 'start'): Promise<void> {
    await this.evaluate<null>('element.scrollIntoView({ block: args[0] }); return null;', block);
  }
}
