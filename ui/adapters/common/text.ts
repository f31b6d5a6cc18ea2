import { pictureUrl } from '../../source';
import { canonicalId } from './ids';
import { sizedPicture, srcsetChoice } from './picture-size';
import type { NamedLink } from './records';

/**
 * The trimmed text of an element (empty when absent). With a pattern, its first group when it
 * matches and took part, else the whole text.
 */
export function elementText(element: Element | null | undefined, pattern?: RegExp): string {
  const text = element?.textContent?.trim() ?? '';
  if (!pattern) return text;
  const group = pattern.exec(text)?.[1];
  return group === undefined ? text : group.trim();
}

/** The canonical id of a link's last path segment, absolute or relative; empty when none. */
export function lastSegment(link: string | null | undefined): string {
  const last = (link ?? '')
    .split('/')
    .filter((piece) => piece !== '')
    .pop();
  return last === undefined ? '' : canonicalId(last);
}

/**
 * A card's picture at the size a poster needs: from its (lazy) "srcset" when it has one, else lazy
 * "data-src", then "src"; empty unless an absolute web address.
 */
export function posterOf(image: Element | null): string {
  const offered = srcsetChoice(image?.getAttribute('data-srcset') || image?.getAttribute('srcset'));
  const lazy = image?.getAttribute('data-src');
  return sizedPicture(pictureUrl(offered || lazy || image?.getAttribute('src'))) ?? '';
}

/** Links with both an id and a text, in page order. */
export function namedLinks(links: Iterable<Element>): NamedLink[] {
  const result: NamedLink[] = [];
  for (const link of links) {
    const id = lastSegment(link.getAttribute('href'));
    const title = elementText(link);
    if (id && title) result.push({ id, title });
  }
  return result;
}
