import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

const UI = join(import.meta.dirname, '..', '..');
const STYLESHEETS = readdirSync(UI, { recursive: true, encoding: 'utf8' }).filter((path) => path.endsWith('.css'));

interface Rule {
  file: string;
  selector: string;
  body: string;
}

/** The plain rules of a stylesheet (at-rule wrappers read through), comments left out. */
function rules(file: string): Rule[] {
  const text = readFileSync(join(UI, file), 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
  return [...text.matchAll(/([^{}]+)\{([^{}]*)\}/g)].map(([, selector = '', body = '']) => ({
    file,
    selector: selector.trim(),
    body,
  }));
}

const ALL_RULES = STYLESHEETS.flatMap(rules);

describe('the focus ring', () => {
  it('is one rule of the theme, drawn in the accent', () => {
    const ring = ALL_RULES.filter((rule) => rule.selector.includes(':focus-visible'));
    expect(ring.map((rule) => [rule.file, rule.selector])).toEqual([
      [join('screens', 'shell', 'theme.css'), ':focus-visible'],
    ]);
    expect(ring[0]?.body).toMatch(/outline:\s*2px solid var\(--color-accent\)/);
  });

  it('is taken away only where focus draws an accent border instead', () => {
    const removed = ALL_RULES.filter((rule) => /outline:\s*(none|0)\b/.test(rule.body));
    for (const rule of removed) {
      expect(rule.selector, rule.file).toMatch(/:focus\b/);
      expect(rule.body, `${rule.file} ${rule.selector}`).toMatch(
        /(border-color|box-shadow):[^;]*var\(--color-accent\)/,
      );
    }
  });
});
