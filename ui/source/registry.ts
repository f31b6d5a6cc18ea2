import type { QueryClient } from '@tanstack/react-query';
import { currentHost } from '../host';
import { member } from '../host/narrow';
import { DEFAULT_SOURCE_BASES, SOURCES_FILE_URL } from './settings';
import { SOURCE_KEYS, type SourceKey } from './sites';
import { absoluteUrl, httpsOrigin } from './urls';

export { DEFAULT_SOURCE_BASES } from './settings';
export { SOURCE_KEYS } from './sites';
export type { SourceKey } from './sites';

const DONATE_KEY = 'nontaru:donate-url';

function overrideKey(key: SourceKey): string {
  return `nontaru:${key}-domain`;
}

function storedOverride(key: SourceKey): string | null {
  try {
    return httpsOrigin(localStorage.getItem(overrideKey(key)));
  } catch {
    return null;
  }
}

// Read once when the script loads; only refreshSources changes them afterwards.
const currentBases: Record<SourceKey, string> = { ...DEFAULT_SOURCE_BASES };
for (const key of SOURCE_KEYS) currentBases[key] = storedOverride(key) ?? DEFAULT_SOURCE_BASES[key];

/** Read at every request, never kept, so a moved source applies to the next request. */
export function sourceBase(key: SourceKey): string {
  return currentBases[key];
}

export function donateUrl(): string | null {
  try {
    return localStorage.getItem(DONATE_KEY);
  } catch {
    return null;
  }
}

function storeDonateUrl(file: unknown): void {
  const donate = member(file, 'donate');
  const url = typeof donate === 'string' && donate.startsWith('https://') ? absoluteUrl(donate, donate) : null;
  if (url) localStorage.setItem(DONATE_KEY, url);
  else localStorage.removeItem(DONATE_KEY);
}

/** Moves every base the file names to a new origin; true when at least one moved. */
function applySourceBases(file: unknown): boolean {
  let moved = false;
  for (const key of SOURCE_KEYS) {
    const origin = httpsOrigin(member(file, key));
    if (origin === null || origin === currentBases[key]) continue;
    try {
      localStorage.setItem(overrideKey(key), origin);
    } catch {
      // A base already moved must still lead to the invalidation, or pages keep old results.
      return moved;
    }
    currentBases[key] = origin;
    moved = true;
  }
  return moved;
}

/**
 * Reads the remote sources file once; never fails. When a base moved, every query of
 * `queryClient` is invalidated so the pages in use fetch again from the new address.
 */
export async function refreshSources(queryClient?: Pick<QueryClient, 'invalidateQueries'>): Promise<boolean> {
  let file: unknown;
  try {
    const response = await currentHost().fetch(SOURCES_FILE_URL, { method: 'GET' });
    if (response.status < 200 || response.status > 299) return false;
    file = JSON.parse(await response.text()) as unknown;
    storeDonateUrl(file);
  } catch {
    return false;
  }
  const moved = applySourceBases(file);
  if (moved && queryClient) void queryClient.invalidateQueries();
  return moved;
}
