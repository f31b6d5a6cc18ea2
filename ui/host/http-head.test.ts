import { describe, expect, it } from 'vitest';
import { parseHead } from './http-head';

describe('parseHead', () => {
  it('reads status, final address and the headers a Response can hold', () => {
    const head = parseHead({
      id: 7,
      status: 301,
      url: 'https://a.example/final',
      headers: [['Content-Type', 'text/html'], ['x-bad', 'ŝ\u{1F600}'], ['x-odd'], 'x-flat', ['set-cookie', 'a=1']],
    });
    expect(head.status).toBe(301);
    expect(head.url).toBe('https://a.example/final');
    expect([...head.headers]).toEqual([
      ['content-type', 'text/html'],
      ['set-cookie', 'a=1'],
    ]);
  });

  it.each<[string, unknown, string]>([
    ['no object', null, 'Jawaban host tidak valid (http.head).'],
    ['a list', [200], 'Jawaban host tidak valid (http.head).'],
    ['a status that is text', { status: '200', url: 'https://a.example/' }, 'Jawaban host tidak valid (status).'],
    ['no final address', { status: 200, headers: [] }, 'Jawaban host tidak valid (url).'],
  ])('refuses %s', (_, answer, message) => {
    expect(() => parseHead(answer)).toThrow(message);
  });
});
