import { json, type Site } from './site-server';

/** Bodies of the two files the app reads from its code-hosting site; tests change them as they need. */
export interface PublishedFiles {
  /** The remote sources file; null answers 404. */
  sources: unknown;
  /** The release manifest "latest.json"; null answers 404 (nothing published). */
  manifest: unknown;
}

export const SOURCES_PATH = '/sources.json';
export const MANIFEST_PATH = '/releases/latest/download/latest.json';

export function filesSite(files: PublishedFiles): Site {
  return ({ url }) => {
    const body = url.pathname === SOURCES_PATH ? files.sources : url.pathname === MANIFEST_PATH ? files.manifest : null;
    return body === null ? undefined : json(body);
  };
}
