// Saved pages are trimmed to what the adapters read; the sites serve 100–300 KB. A page grows to
// that size by repeating its own longest list (cards, episodes, chapter pictures), not by padding.

/** The element with the most child elements: the page's list of cards, episodes or pictures. */
function longestList(doc: Document): Element {
  let longest: Element = doc.body;
  for (const element of doc.body.querySelectorAll('*'))
    if (element.childElementCount > longest.childElementCount) longest = element;
  return longest;
}

/** `html` with its longest list repeated whole until the page holds at least `minChars` characters. */
export function grownPage(html: string, minChars: number): string {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  const list = longestList(doc);
  const items = [...list.children];
  const serialized = (): string => `<!DOCTYPE html>${doc.documentElement.outerHTML}`;
  let page = serialized();
  while (page.length < minChars && items.length > 0) {
    for (const item of items) list.append(item.cloneNode(true));
    page = serialized();
  }
  return page;
}
