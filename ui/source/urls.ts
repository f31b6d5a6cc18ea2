import { FILEDON_HOST_SUFFIX } from './settings';

function parseUrl(link: string, base?: string): URL | null {
  try {
    return new URL(link, base);
  } catch {
    return null;
  }
}

/** A link resolved against `base` the way a browser would; only http(s) results count. */
export function absoluteUrl(link: string | null | undefined, base: string): string | null {
  if (!link) return null;
  const url = parseUrl(link, base);
  if (!url || (url.protocol !== 'http:' && url.protocol !== 'https:')) return null;
  return url.href;
}

/**
 * A picture's address as the page may load it: absolute and https. A plain-http address is asked
 * for over https instead; without a base a relative link gives null, never our own origin.
 */
export function pictureUrl(link: string | null | undefined, base?: string): string | null {
  const url = link ? parseUrl(link, base) : null;
  if (!url || (url.protocol !== 'http:' && url.protocol !== 'https:')) return null;
  url.protocol = 'https:';
  return url.href;
}

/** Scheme, host and non-default port of an absolute https address; null for anything else. */
export function httpsOrigin(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const url = parseUrl(value);
  return url?.protocol === 'https:' ? url.origin : null;
}

export function isFiledonUrl(url: string): boolean {
  const parsed = parseUrl(url);
  return parsed !== null && parsed.hostname.endsWith(FILEDON_HOST_SUFFIX);
}
