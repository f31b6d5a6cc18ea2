import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

const read = (path: string) => readFileSync(join(import.meta.dirname, path), 'utf8');

describe('the theme', () => {
  it('has the ground colour the window draws before the page paints', () => {
    const ground = /--color-ground:\s*(#[0-9a-f]{6});/i.exec(read('theme.css'))?.[1];
    const window = /std::string background = "(#[0-9a-f]{6})";/i.exec(read('../../../host/gtk/main_window.hpp'))?.[1];
    expect(ground).toMatch(/^#/);
    expect(window).toBe(ground);
  });
});
