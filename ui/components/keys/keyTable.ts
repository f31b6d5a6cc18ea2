// A place's keys written once: its handler looks actions up here and its key list is drawn from here.

export interface KeyPress {
  key: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

export interface KeyBinding<Action extends string> {
  /** `KeyboardEvent.key` values; letters in lower case match either case. */
  keys: readonly string[];
  /** Whether Shift must be held (true) or must not be (false); absent, either way. */
  shift?: boolean;
  /** Alt held, as for the browser's own history keys; without it Alt must not be. */
  alt?: true;
  action: Action;
  /** What the key does, in the words of the key list. */
  label: string;
}

export type KeyTable<Action extends string> = readonly KeyBinding<Action>[];

const normalised = (key: string) => (key.length === 1 ? key.toLowerCase() : key);

/** The action of a key press; shortcuts of the system (with Control or Meta, or Alt unless bound) are left alone. */
export function keyAction<Action extends string>(table: KeyTable<Action>, press: KeyPress): Action | null {
  if (press.ctrlKey || press.metaKey) return null;
  const key = normalised(press.key);
  const found = table.find(
    (binding) =>
      (binding.alt ?? false) === press.altKey &&
      (binding.shift === undefined || binding.shift === press.shiftKey) &&
      binding.keys.map(normalised).includes(key),
  );
  return found?.action ?? null;
}

const KEY_NAMES: Readonly<Record<string, string>> = {
  ' ': 'Spasi',
  ArrowLeft: '←',
  ArrowRight: '→',
  ArrowUp: '↑',
  ArrowDown: '↓',
  PageUp: 'Page Up',
  PageDown: 'Page Down',
  Escape: 'Esc',
};

/** How one key of a binding is written for the user, held keys first. */
function keyName<Action extends string>(key: string, binding: KeyBinding<Action>): string {
  const name = KEY_NAMES[key] ?? (key.length === 1 && /\p{L}/u.test(key) ? key.toUpperCase() : key);
  return `${binding.alt ? 'Alt+' : ''}${binding.shift ? 'Shift+' : ''}${name}`;
}

/** The keys of a binding as the key list writes them, e.g. ["Spasi", "K"]. */
function bindingKeys<Action extends string>(binding: KeyBinding<Action>): string[] {
  return binding.keys.map((key) => keyName(key, binding));
}

/** One line of all a table's keys, for a hint under a control. */
export function keyHint<Action extends string>(table: KeyTable<Action>): string {
  return table.map((binding) => `${bindingKeys(binding).join('/')} ${binding.label}`).join(' · ');
}

/** Keys typed into a field belong to the field. */
export function isTextEntry(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement)
    return true;
  if (!(target instanceof HTMLInputElement)) return false;
  return !['button', 'checkbox', 'radio', 'range', 'reset', 'submit', 'color', 'file', 'image'].includes(target.type);
}

/** A key pressed inside an open modal dialog is the dialog's, not the page's behind it. */
export function isInModal(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest('[aria-modal="true"], dialog[open]') !== null;
}

export interface KeyRow {
  keys: string[];
  label: string;
}

/** A table as the key list shows it: bindings that do the same thing share one row. */
export function keyRows<Action extends string>(table: KeyTable<Action>): KeyRow[] {
  const rows = new Map<string, KeyRow>();
  for (const binding of table) {
    const id = `${binding.action}\n${binding.label}`;
    const row = rows.get(id) ?? { keys: [], label: binding.label };
    row.keys.push(...bindingKeys(binding));
    rows.set(id, row);
  }
  return [...rows.values()];
}
