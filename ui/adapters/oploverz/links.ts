import { absoluteUrl } from '../../source';

/** A link on the second source's own origin, resolved; null for any other host. */
export function oploverzLink(link: string | null | undefined, base: string): string | null {
  const url = absoluteUrl(link, base);
  return url !== null && new URL(url).origin === base ? url : null;
}
