const IN_APP_PATH = /^\/[a-z0-9/_:.-]*$/i;

/** Only plain in-app paths: no other host, no query, fragment or percent-escape. */
export function isInAppPath(path: unknown): path is string {
  return typeof path === 'string' && IN_APP_PATH.test(path) && !path.startsWith('//');
}
