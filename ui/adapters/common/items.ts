/**
 * Lists are read up to this many items; the sites' longest lists are the A–Z list (about 650
 * titles) and the episode and chapter lists of the longest series (about 1,100).
 */
export const MAX_LIST_ITEMS = 5000;

/**
 * The first `MAX_LIST_ITEMS` elements matching `selector`, in page order. A hostile page with
 * endless (or endlessly nested) items is read no further than a real list would be.
 */
export function listItems(root: ParentNode, selector: string): Element[] {
  const matches = root.querySelectorAll(selector);
  const items: Element[] = [];
  for (let index = 0; index < matches.length && index < MAX_LIST_ITEMS; index += 1) {
    const item = matches.item(index);
    if (item) items.push(item);
  }
  return items;
}
