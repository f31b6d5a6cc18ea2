import { pictureUrl } from '../../source';
import { canonicalId, listItems, POSTER_WIDTH } from '../common';

/** Text with white space runs folded to one space; null when absent or empty. */
export function cleanText(element: Element | null | undefined): string | null {
  const text = element?.textContent?.replace(/\s+/g, ' ').trim() ?? '';
  return text === '' ? null : text;
}

const SLUG = /^[a-z0-9][a-z0-9-]*$/i;

/** The last path segment of a link when it is a plain slug; null otherwise. */
export function slugFromUrl(link: string | null | undefined): string | null {
  if (!link) return null;
  let path: string;
  try {
    path = new URL(link, 'https://slug.invalid/').pathname;
  } catch {
    return null;
  }
  const last = canonicalId(
    path
      .split('/')
      .filter((segment) => segment !== '')
      .pop() ?? '',
  );
  return SLUG.test(last) ? last : null;
}

/** A lazy image's address resolved against the site, over https; null unless a web address. */
export function imageUrl(image: Element | null | undefined, siteBase: string): string | null {
  const link = image?.getAttribute('data-src') || image?.getAttribute('src');
  return pictureUrl(link, siteBase);
}

/** A list cover at the width the cards need on a 2× screen. */
export function listPosterUrl(image: Element | null | undefined, siteBase: string): string | null {
  const url = imageUrl(image, siteBase);
  if (url === null) return null;
  const resized = new URL(url);
  resized.search = `?w=${POSTER_WIDTH}`;
  return resized.href;
}

const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;

/** The value of the first info row whose label starts with `label`; null when it says nothing. */
export function infoValue(doc: Document, label: string): string | null {
  const wanted = label.toLowerCase();
  for (const row of listItems(doc, '.inftable tr')) {
    const cells = listItems(row, 'td');
    if (!(cells[0]?.textContent ?? '').trim().toLowerCase().startsWith(wanted)) continue;
    const value = cleanText(cells[1]);
    return value !== null && LETTER_OR_DIGIT.test(value) ? value : null;
  }
  return null;
}

// The site's own markup swaps a failing mirror host for its main image host:
// onerror="…this.src=this.src.replace('image2.komiku.to','img.komiku.org')".
const HOST_SWAP = /\.replace\(\s*'([^']+)'\s*,\s*'([^']+)'\s*\)/;
const HOST_NAME = /^[a-z0-9.-]+(:\d+)?$/i;

/** The address the image's own error handler falls back to, when it swaps the image's host. */
export function imageFallbackUrl(image: Element, url: string): string | null {
  const swap = HOST_SWAP.exec(image.getAttribute('onerror') ?? '');
  const [, from = '', to = ''] = swap ?? [];
  const fallback = new URL(url);
  if (fallback.host !== from.toLowerCase() || !HOST_NAME.test(to)) return null;
  fallback.host = to;
  return fallback.href;
}
