import { describe, expect, it } from 'vitest';
import { LITERAL_LIMITS, LiteralError, readLiteral } from './literal';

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

  it('refuses a hostile deep nesting without exhausting the stack', () => {
    const deep = '['.repeat(100_000) + ']'.repeat(100_000);
    expect(() => read(deep)).toThrow(/too deep/);
    const allowed = LITERAL_LIMITS.maxDepth;
    expect(read('['.repeat(allowed) + ']'.repeat(allowed))).toBeDefined();
    expect(() => read('['.repeat(allowed + 1) + ']'.repeat(allowed + 1))).toThrow(/too deep/);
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
