export const VIEWPORT = 'width=device-width, initial-scale=1.0, viewport-fit=cover';
export const LOCKED_VIEWPORT = `${VIEWPORT}, maximum-scale=1, user-scalable=no`;

/** Sets the document's viewport description; the reader unlocks zoom while it is shown. */
export function setViewport(doc: Document, content: string): void {
  let meta = doc.querySelector<HTMLMetaElement>('meta[name="viewport"]');
  if (!meta) {
    meta = doc.createElement('meta');
    meta.name = 'viewport';
    doc.head.append(meta);
  }
  meta.content = content;
}

const PLAIN_KEYS = new Set(['f3', 'f5', 'f7']);
const CONTROL_KEYS = new Set(['r', 'p', 'f', 'g', 'u', 's', 'j', '=', '+', '-', '0']);

/** Reload, print, find, view source, save, downloads and zoom are browser chrome, not the app's. */
export function isBrowserKey(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey'>): boolean {
  const key = event.key.toLowerCase();
  return PLAIN_KEYS.has(key) || ((event.ctrlKey || event.metaKey) && CONTROL_KEYS.has(key));
}

function isEditable(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  return target.closest('input, textarea, [contenteditable]:not([contenteditable="false"])') !== null;
}

/** The web view's context menu offers reload and inspect; keep it only for editing and copying. */
export function keepsContextMenu(target: EventTarget | null, selection: Selection | null): boolean {
  return isEditable(target) || (selection !== null && !selection.isCollapsed && selection.toString() !== '');
}

/** Start steps 1 to 4: the window behaves as an application, not as a browser tab. */
export function lockBrowserBehaviour(win: Window): void {
  setViewport(win.document, LOCKED_VIEWPORT);
  win.addEventListener('contextmenu', (event) => {
    if (!keepsContextMenu(event.target, win.getSelection())) event.preventDefault();
  });
  win.addEventListener('keydown', (event) => {
    if (isBrowserKey(event)) event.preventDefault();
  });
  win.addEventListener(
    'wheel',
    (event) => {
      if (event.ctrlKey) event.preventDefault();
    },
    { passive: false },
  );
}
