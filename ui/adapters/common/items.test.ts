import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import { MAX_LIST_ITEMS, listItems } from './items';

const OVER = MAX_LIST_ITEMS + 50;

describe('the item bound of a list', () => {
  it('reads the first items in page order, and a short list whole', () => {
    const doc = page(
      `<ul>${Array.from({ length: OVER }, (_, i) => `<li id="i${i}"></li>`).join('')}</ul><ol><li></li><li></li></ol>`,
    );
    const items = listItems(doc, 'ul li');
    expect(items).toHaveLength(MAX_LIST_ITEMS);
    expect([items[0]?.id, items.at(-1)?.id]).toEqual(['i0', `i${MAX_LIST_ITEMS - 1}`]);
    expect(listItems(doc, 'ol li')).toHaveLength(2);
  });
});
