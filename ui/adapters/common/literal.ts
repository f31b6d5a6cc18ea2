// A reader for the object literals that server-rendered pages hand to their scripts. It reads
// data only (never evaluates anything) and refuses input that is too long or nested too deep,
// so a hostile page costs bounded time and stack.

export type Literal = null | boolean | number | string | Literal[] | LiteralObject;
export interface LiteralObject {
  [key: string]: Literal;
}

export interface LiteralLimits {
  /** Characters the value may span. */
  maxLength: number;
  /** Arrays, objects and dates inside one another. */
  maxDepth: number;
}

export const LITERAL_LIMITS: LiteralLimits = { maxLength: 4_000_000, maxDepth: 64 };

export class LiteralError extends Error {}

const IDENTIFIER_START = /[A-Za-z_$]/;
const IDENTIFIER_PART = /[\w$]/;
const NUMBER = /^-?(?:(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?|Infinity)/;
const SIMPLE_ESCAPES: Readonly<Record<string, string>> = {
  '"': '"',
  "'": "'",
  '\\': '\\',
  '/': '/',
  b: '\b',
  f: '\f',
  n: '\n',
  r: '\r',
  t: '\t',
  v: '\v',
};
// Words the page's serialiser writes for values JSON has no spelling for.
const WORDS: Readonly<Record<string, Literal>> = {
  true: true,
  false: false,
  null: null,
  NaN: Number.NaN,
  Infinity: Number.POSITIVE_INFINITY,
};

class Reader {
  private position: number;

  constructor(
    private readonly text: string,
    start: number,
    private readonly maxDepth: number,
  ) {
    this.position = start;
  }

  get end(): number {
    return this.position;
  }

  private fail(what: string): never {
    throw new LiteralError(`${what} at ${this.position}`);
  }

  private peek(): string {
    return this.text[this.position] ?? '';
  }

  private skipSpace(): void {
    while (/\s/.test(this.peek())) this.position += 1;
  }

  private expect(character: string): void {
    this.skipSpace();
    if (this.peek() !== character) this.fail(`expected ${character}`);
    this.position += 1;
  }

  value(depth: number): Literal {
    this.skipSpace();
    const character = this.peek();
    if (character === '{') return this.object(this.deeper(depth));
    if (character === '[') return this.array(this.deeper(depth));
    if (character === '"' || character === "'") return this.string();
    if (character === '-' || character === '.' || /\d/.test(character)) return this.number();
    if (IDENTIFIER_START.test(character)) return this.word(depth);
    return this.fail('unexpected character');
  }

  // Every form that holds a value counts, so no chain of them outgrows the stack.
  private deeper(depth: number): number {
    if (depth >= this.maxDepth) this.fail('nested too deep');
    return depth + 1;
  }

  private array(depth: number): Literal[] {
    this.position += 1;
    const items: Literal[] = [];
    for (;;) {
      this.skipSpace();
      if (this.peek() === ']') break;
      items.push(this.value(depth));
      this.skipSpace();
      if (this.peek() !== ',') break;
      this.position += 1;
    }
    this.expect(']');
    return items;
  }

  private object(depth: number): LiteralObject {
    this.position += 1;
    // No prototype: a key such as __proto__ or constructor is only data.
    const members = Object.create(null) as LiteralObject;
    for (;;) {
      this.skipSpace();
      if (this.peek() === '}') break;
      const key = this.key();
      this.expect(':');
      members[key] = this.value(depth);
      this.skipSpace();
      if (this.peek() !== ',') break;
      this.position += 1;
    }
    this.expect('}');
    return members;
  }

  private key(): string {
    const character = this.peek();
    if (character === '"' || character === "'") return this.string();
    if (!IDENTIFIER_START.test(character)) this.fail('expected a key');
    return this.identifier();
  }

  private identifier(): string {
    const start = this.position;
    while (IDENTIFIER_PART.test(this.peek())) this.position += 1;
    return this.text.slice(start, this.position);
  }

  private word(depth: number): Literal {
    const start = this.position;
    const word = this.identifier();
    if (Object.hasOwn(WORDS, word)) return WORDS[word] ?? null;
    // An absent value is written as "void 0".
    if (word === 'void') {
      this.skipSpace();
      if (this.peek() === '0' && !/[\w$.]/.test(this.text[this.position + 1] ?? '')) {
        this.position += 1;
        return null;
      }
    }
    // A date is written as "new Date(<number or text>)"; its argument stands for it.
    if (word === 'new') {
      this.skipSpace();
      if (this.identifier() === 'Date') {
        this.expect('(');
        const moment = this.value(this.deeper(depth));
        this.expect(')');
        if (typeof moment === 'number' || typeof moment === 'string') return moment;
      }
    }
    this.position = start;
    return this.fail('unknown word');
  }

  private number(): number {
    const match = NUMBER.exec(this.text.slice(this.position, this.position + 400));
    if (!match) this.fail('bad number');
    this.position += match[0].length;
    if (IDENTIFIER_PART.test(this.peek())) this.fail('bad number');
    return Number(match[0]);
  }

  private string(): string {
    const quote = this.peek();
    this.position += 1;
    const stop = quote === '"' ? /["\\\n\r]/g : /['\\\n\r]/g;
    let result = '';
    for (;;) {
      stop.lastIndex = this.position;
      const found = stop.exec(this.text);
      if (!found) return this.fail('unterminated text');
      result += this.text.slice(this.position, found.index);
      this.position = found.index + 1;
      if (found[0] === quote) return result;
      if (found[0] !== '\\') this.fail('line break in text');
      result += this.escape();
    }
  }

  private escape(): string {
    const character = this.peek();
    this.position += 1;
    const simple = SIMPLE_ESCAPES[character];
    if (simple !== undefined) return simple;
    if (character === '0' && !/\d/.test(this.peek())) return '\0';
    if (character === 'x') return String.fromCharCode(this.hex(2));
    if (character === 'u') {
      if (this.peek() !== '{') return String.fromCharCode(this.hex(4));
      this.position += 1;
      const end = this.text.indexOf('}', this.position);
      const digits = end === -1 ? '' : this.text.slice(this.position, end);
      const code = /^[0-9a-fA-F]{1,6}$/.test(digits) ? parseInt(digits, 16) : Number.NaN;
      if (!(code <= 0x10ffff)) this.fail('bad escape');
      this.position = end + 1;
      return String.fromCodePoint(code);
    }
    // A backslash before a line break continues the text on the next line.
    if (character === '\n') return '';
    if (character === '\r') {
      if (this.peek() === '\n') this.position += 1;
      return '';
    }
    return this.fail('bad escape');
  }

  private hex(length: number): number {
    const digits = this.text.slice(this.position, this.position + length);
    if (!new RegExp(`^[0-9a-fA-F]{${length}}$`).test(digits)) this.fail('bad escape');
    this.position += length;
    return parseInt(digits, 16);
  }
}

/** One literal value starting at `start`, and where it ends; throws `LiteralError` on anything else. */
export function readLiteral(
  text: string,
  start = 0,
  limits: LiteralLimits = LITERAL_LIMITS,
): { value: Literal; end: number } {
  // The reader sees no further than the length limit, so a longer value is cut short and refused.
  const window = text.slice(0, start + limits.maxLength);
  const reader = new Reader(window, start, limits.maxDepth);
  const value = reader.value(0);
  return { value, end: reader.end };
}
