// The site's layout writes its own og:title, og:url and og:description into every page's head,
// ahead of the page's own; the first of these names the site, never the title.
import { listItems } from '../common';

const LAYOUT_METAS: ReadonlySet<string> = new Set(['og:title', 'og:url', 'og:description']);
const SITE_NAME = 'oploverz';
const SITE_SUFFIX = /\s+\|\s+Oploverz$/i;

/** The page's own value of an Open Graph property; null when only the layout's is there. */
export function ownMeta(doc: Document, property: string): string | null {
  const metas = listItems(doc.head, 'meta[property]').filter((meta) => meta.getAttribute('property') === property);
  const own = metas.length > (LAYOUT_METAS.has(property) ? 1 : 0) ? metas.at(-1) : undefined;
  const content = own?.getAttribute('content')?.replace(/\s+/g, ' ').trim() ?? '';
  return content === '' ? null : content;
}

/** The document title without the site's " | Oploverz"; empty when it names only the site. */
export function documentTitle(doc: Document): string {
  const title = doc.title.replace(SITE_SUFFIX, '');
  return title.toLowerCase() === SITE_NAME ? '' : title;
}
