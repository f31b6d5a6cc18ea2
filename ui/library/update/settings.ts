// Where the mobile way looks for releases; override with SNL_* at build time.

function setting(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback;
}

export const RELEASE_API_URL = setting(
  import.meta.env.SNL_RELEASE_API_URL,
  'https://api.github.com/repos/veltra/sinelaya/releases/latest',
);

/** A package is accepted only from the code-hosting site itself. */
export const RELEASE_DOWNLOAD_PREFIX = setting(import.meta.env.SNL_RELEASE_DOWNLOAD_PREFIX, 'https://github.com/');
