/**
 * Device pixels a poster needs: the widest card and the title's hero draw one about 210 CSS pixels
 * wide, twice that on a 2× screen. A larger copy would only cost transfer and decoding.
 */
export const POSTER_WIDTH = 420;

// WordPress keeps the upload itself and names its smaller copies "<name>-<w>x<h>.<ext>".
const WORDPRESS_COPY = /^(\/(?:.+\/)?wp-content\/uploads\/.+)-(\d+)x(\d+)(\.[a-z0-9]+)$/i;
// Picture hosts that scale on request: Jetpack's (i0.wp.com …) and Komiku's thumbnail host.
const SCALING_HOST = /^(?:i\d\.wp\.com|thumbnail\.komiku\.[a-z]+)$/i;
const WIDTH_AND_HEIGHT = /^(\d+),(\d+)$/;

/**
 * The address of a picture at least `width` device pixels wide where its host offers that size,
 * else the largest the host has; the address unchanged when it names no size.
 */
export function sizedPicture(address: string | null, width = POSTER_WIDTH): string | null {
  let url: URL;
  try {
    url = new URL(address ?? '');
  } catch {
    return address;
  }
  const copy = WORDPRESS_COPY.exec(url.pathname);
  if (copy && Number(copy[2]) < width) {
    url.pathname = `${copy[1] ?? ''}${copy[4] ?? ''}`;
    return url.href;
  }
  if (!SCALING_HOST.test(url.hostname)) return url.href;
  const resize = WIDTH_AND_HEIGHT.exec(url.searchParams.get('resize') ?? '');
  if (resize && Number(resize[1]) < width) {
    const height = Math.round((Number(resize[2]) * width) / Number(resize[1]));
    url.searchParams.set('resize', `${width},${height}`);
  }
  const asked = url.searchParams.get('w');
  if (asked !== null && Number(asked) < width) url.searchParams.set('w', String(width));
  // Written as the hosts write them, with the comma bare.
  return url.href.replace(/%2C/g, ',');
}

/**
 * From a `srcset`, the narrowest candidate at least `width` pixels wide (the widest when none is),
 * else the one of highest density; null when it names none.
 */
export function srcsetChoice(srcset: string | null | undefined, width = POSTER_WIDTH): string | null {
  const candidates = (srcset ?? '')
    .split(/,\s+/)
    .map((entry) => entry.trim().split(/\s+/))
    .flatMap(([link, descriptor = '1x']) => {
      const size = /^(\d+(?:\.\d+)?)([wx])$/.exec(descriptor);
      return link && size ? [{ link, value: Number(size[1]), kind: size[2] }] : [];
    });
  const widths = candidates.filter((candidate) => candidate.kind === 'w').sort((a, b) => a.value - b.value);
  const enough = widths.find((candidate) => candidate.value >= width) ?? widths.at(-1);
  if (enough) return enough.link;
  const densest = candidates.sort((a, b) => b.value - a.value)[0];
  return densest?.link ?? null;
}
