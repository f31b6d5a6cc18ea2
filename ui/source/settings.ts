// Build settings with the sites' current addresses as defaults; override with SNL_* at build time.

function setting(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback;
}

const env = import.meta.env;

export const DEFAULT_OTAKUDESU_ORIGIN = setting(env.SNL_OTAKUDESU_ORIGIN, 'https://otakudesu.blog');
export const DEFAULT_OPLOVERZ_ORIGIN = setting(env.SNL_OPLOVERZ_ORIGIN, 'https://oploverz.am');
export const DEFAULT_KOMIKU_ORIGIN = setting(env.SNL_KOMIKU_ORIGIN, 'https://komiku.org');
export const DEFAULT_KOMIKU_API_ORIGIN = setting(env.SNL_KOMIKU_API_ORIGIN, 'https://api.komiku.org');

/** The remote file that can move any source to another domain without a new build. */
export const SOURCES_FILE_URL = setting(
  env.SNL_SOURCES_FILE_URL,
  'https://raw.githubusercontent.com/veltra/sinelaya/main/sources.json',
);

export const KITSU_API_BASE = setting(env.SNL_KITSU_API_BASE, 'https://kitsu.io/api/edge');

export const FILEDON_HOST_SUFFIX = setting(env.SNL_FILEDON_HOST_SUFFIX, 'filedon.co');
