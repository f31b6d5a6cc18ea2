import { listItems, LiteralError, readLiteral, type Literal, type LiteralObject } from '../common';

// The server hands each layout's and page's data to the framework's start call as
// `kit.start(app, element, { node_ids, data: [...], … })`; the list after "data:" is a literal.
const START_CALL = /\bstart\(/;
const DATA_LIST = /\bdata\s*:\s*\[/g;

function isObject(value: Literal | undefined): value is LiteralObject {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The data of every layout and page in the start-up script; null when there is none or it cannot be read. */
export function readStartData(doc: Document): Literal[] | null {
  for (const script of listItems(doc, 'script:not([src])')) {
    const text = script.textContent ?? '';
    const call = START_CALL.exec(text);
    if (!call) continue;
    DATA_LIST.lastIndex = call.index;
    const list = DATA_LIST.exec(text);
    if (!list) continue;
    try {
      const { value } = readLiteral(text, list.index + list[0].length - 1);
      return Array.isArray(value) ? value.map((node) => (isObject(node) ? (node.data ?? null) : null)) : null;
    } catch (failure) {
      if (failure instanceof LiteralError) return null;
      throw failure;
    }
  }
  return null;
}

/** The first object, depth first, that has a member of this name; the data's shape around it may vary. */
export function findRecord(value: Literal | undefined, name: string): LiteralObject | null {
  if (Array.isArray(value)) {
    for (const item of value) {
      const found = findRecord(item, name);
      if (found) return found;
    }
    return null;
  }
  if (!isObject(value)) return null;
  if (Object.hasOwn(value, name)) return value;
  for (const item of Object.values(value)) {
    const found = findRecord(item, name);
    if (found) return found;
  }
  return null;
}

export function textOf(value: Literal | undefined): string {
  return typeof value === 'string' ? value.trim() : '';
}
