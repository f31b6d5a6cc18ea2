// Build settings with the sites' current addresses as defaults; override with SNL_* at build time.
import { SOURCE_ADDRESSES, type SourceKey } from './sites';

function setting(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback;
}

const env = import.meta.env;

export const DEFAULT_SOURCE_BASES = Object.fromEntries(
  SOURCE_ADDRESSES.map((address) => [address.key, setting(env[address.setting], address.defaultOrigin)]),
) as Readonly<Record<SourceKey, string>>;

/** The remote file that can move any source to another domain without a new build. */
export const SOURCES_FILE_URL = setting(
  env.SNL_SOURCES_FILE_URL,
  'https://raw.githubusercontent.com/veltra/sinelaya/main/sources.json',
);

export const KITSU_API_BASE = setting(env.SNL_KITSU_API_BASE, 'https://kitsu.io/api/edge');

export const FILEDON_HOST_SUFFIX = setting(env.SNL_FILEDON_HOST_SUFFIX, 'filedon.co');
