import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { LITERAL_LIMITS, type Literal, LiteralError, readLiteral } from './literal';

const read = (text: string) => readLiteral(text).value;

describe('readLiteral', () => {
  it.each([
    ['bare and quoted keys', `{source:"a",'b-c':1,"d":true}`, { source: 'a', 'b-c': 1, d: true }],
    ['nested arrays', '[[1,[2,[3]]],[]]', [[1, [2, [3]]], []]],
    ['escaped quotes and backslashes', String.raw`["say \"hi\"", 'it\'s', "a\\b\/c"]`, ['say "hi"', "it's", 'a\\b/c']],
    [
      'unicode escapes and raw letters',
      String.raw`["\u003Cb\u003E", "\u{1F600}", "\xe9", "葬送"]`,
      ['<b>', '😀', 'é', '葬送'],
    ],
    ['numbers', '[0, -12, 3.5, .5, 1e3, -2.5E-2]', [0, -12, 3.5, 0.5, 1000, -0.025]],
    ['words', '[true,false,null,void 0]', [true, false, null, null]],
    ['a date stands for its argument', '{at:new Date(1700000000000)}', { at: 1700000000000 }],
    ['trailing commas', '{a:[1,2,],b:{c:3,},}', { a: [1, 2], b: { c: 3 } }],
    ['white space and line breaks between tokens', '{\n\ta : [ 1 ,\n 2 ]\n}', { a: [1, 2] }],
  ])('reads %s', (_case, text, expected) => {
    expect(read(text)).toEqual(expected);
  });

  it('tells where the value ends, so a caller can read from the middle of a script', () => {
    const script = 'kit.start(app, element, {data:[1]}); more()';
    const start = script.indexOf('{');
    const { value, end } = readLiteral(script, start);
    expect(value).toEqual({ data: [1] });
    expect(script.slice(end)).toBe('); more()');
  });

  it('keeps __proto__ as plain data', () => {
    const value = read('{__proto__:{polluted:true},constructor:1}');
    expect(Object.getPrototypeOf({})).not.toHaveProperty('polluted');
    expect(value).toMatchObject({ constructor: 1 });
    expect(Object.keys(value ?? {})).toEqual(['__proto__', 'constructor']);
  });

  it.each([
    ['a call', '{a:alert(1)}'],
    ['an unknown word', '{a:undefinedValue}'],
    ['a template text', '{a:`x`}'],
    ['a hexadecimal number', '[0x1f]'],
    ['a missing comma', '[1 2]'],
    ['a double comma', '[1,,2]'],
    ['an unterminated text', '["abc'],
    ['a raw line break inside text', '["a\nb"]'],
    ['an unknown escape', String.raw`["\q"]`],
    ['a short unicode escape', String.raw`["\u12"]`],
    ['a key that is a number', '{1:2}'],
    ['a function', '{a:function(){}}'],
    ['an unclosed object', '{a:1'],
  ])('refuses %s', (_case, text) => {
    expect(() => read(text)).toThrow(LiteralError);
  });

  // Each form that holds a value: its text and its value around an inner one, and how many levels it adds.
  const nestings: [string, (inner: string) => string, (inner: Literal) => Literal, number][] = [
    ['arrays', (inner) => `[${inner}]`, (inner) => [inner], 1],
    ['objects', (inner) => `{a:${inner}}`, (inner) => ({ a: inner }), 1],
    ['dates', (inner) => `new Date(${inner})`, (inner) => inner, 1],
    ['objects in arrays', (inner) => `[{a:${inner}}]`, (inner) => [{ a: inner }], 2],
  ];
  const nest = (wrap: (inner: string) => string, times: number): string => {
    // Built as two halves: wrapping a text a hundred thousand times would copy it as often.
    const [open = '', close = ''] = wrap('\0').split('\0');
    return `${open.repeat(times)}1${close.repeat(times)}`;
  };

  it.each(nestings)('reads %s nested up to the depth limit and refuses one more', (_form, wrap, expected, levels) => {
    const times = LITERAL_LIMITS.maxDepth / levels;
    let value: Literal = 1;
    for (let level = 0; level < times; level += 1) value = expected(value);
    expect(read(nest(wrap, times))).toEqual(value);
    expect(() => read(nest(wrap, times + 1))).toThrow(/too deep/);
  });

  it.each(nestings)('refuses %s nested a hundred thousand times without exhausting the stack', (_form, wrap) => {
    expect(() => read(nest(wrap, 100_000))).toThrow(/too deep/);
  });

  it('ends soon on any input of bounded size, with a value or its own error', () => {
    const token = fc.constantFrom(
      ...['[', ']', '{', '}', 'a:', "'k':", ',', 'new Date(', 'new ', ')', '(', '1', '-2.5e3', '.5', '0x'],
      ...['"x"', "'y'", '"\\u{1F600}"', '"\\', 'void 0', 'true', 'null', 'NaN', ' ', '\n', '"', "'"],
    );
    // A token written many times over reaches where only hostile pages go.
    const piece = fc.oneof(
      token,
      fc.string({ maxLength: 8 }),
      fc.tuple(token, fc.integer({ min: 1, max: 20_000 })).map(([text, times]) => text.repeat(times)),
    );
    const input = fc.array(piece, { maxLength: 30 }).map((pieces) => pieces.join(''));
    fc.assert(
      fc.property(input, (text) => {
        const started = performance.now();
        try {
          readLiteral(text);
        } catch (error) {
          expect(error).toBeInstanceOf(LiteralError);
        }
        // Far above what reading any of these takes; it catches a reader that runs away, not a slow one.
        expect(performance.now() - started).toBeLessThan(1_000);
      }),
      { numRuns: 300, examples: [['new Date('.repeat(100_000)], ['[{a:new Date('.repeat(50_000)]] },
    );
  });

  it('refuses a value longer than the length limit', () => {
    const limits = { maxLength: 1000, maxDepth: 8 };
    const fits = `["${'x'.repeat(990)}"]`;
    expect(readLiteral(fits, 0, limits).value).toEqual(['x'.repeat(990)]);
    const huge = `["${'x'.repeat(1000)}"]`;
    expect(() => readLiteral(huge, 0, limits)).toThrow(LiteralError);
    expect(() => read(`["${'x'.repeat(LITERAL_LIMITS.maxLength)}"]`)).toThrow(LiteralError);
  });
});
