// One canonical form for every id taken from a link: the path segment decoded exactly once.
// Links on the sites sometimes keep percent-escapes (a title with ∞ gives "…yume%e2%88%9emita…");
// decoding here and encoding once at each request or path keeps one id per title, so its cache
// entries and library records do not split.

const ESCAPE_RUN = /(?:%[0-9a-f]{2})+/gi;

function decodeRun(run: string): string {
  try {
    return decodeURIComponent(run);
  } catch {
    return run;
  }
}

/** A path segment decoded once; an escape that does not decode to text stays as written. */
export function canonicalId(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment.replace(ESCAPE_RUN, decodeRun);
  }
}

/** The id as one path segment of a request or an in-app path. */
export function encodeId(id: string): string {
  return encodeURIComponent(id);
}

const MOVIE_PREFIX = 'oploverz:';

export function movieId(slug: string): string {
  return MOVIE_PREFIX + slug;
}

export function movieSlugOf(id: string): string | null {
  return id.startsWith(MOVIE_PREFIX) ? id.slice(MOVIE_PREFIX.length) : null;
}
