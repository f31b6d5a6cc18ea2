import { checkUpdate, downloadAndInstallUpdate, hostFetch, openUrl, relaunch } from '../../host';
import { member } from '../../source';
import { IS_ANDROID } from '../platform';
import { RELEASE_API_URL, RELEASE_DOWNLOAD_PREFIX } from './settings';
import { APP_VERSION, isNewerVersion } from './version';

export interface UpdateOffer {
  version: string;
  /** The release's notes from the manifest, when it has any. */
  notes?: string;
  /** Set when `install` opens the release page, because this copy cannot replace itself. */
  releasePage?: string;
  install: () => Promise<void>;
}

/** The updater's answer when nothing has been published yet: not a failure. */
const NO_MANIFEST = 'valid release JSON';

export async function checkDesktopUpdate(): Promise<UpdateOffer | null> {
  let update;
  try {
    update = await checkUpdate();
  } catch (failure) {
    if (String(failure).includes(NO_MANIFEST)) return null;
    throw failure;
  }
  if (!update) return null;
  const { releasePage } = update;
  const notes = update.notes?.trim();
  const announced = { version: update.version, ...(notes ? { notes } : {}) };
  if (releasePage !== undefined) return { ...announced, releasePage, install: () => openUrl(releasePage) };
  return {
    ...announced,
    install: async () => {
      await downloadAndInstallUpdate();
      await relaunch();
    },
  };
}

/** The first Android package served by the code-hosting site itself. */
function packageUrl(release: unknown): string | null {
  const assets = member(release, 'assets');
  if (!Array.isArray(assets)) return null;
  for (const asset of assets) {
    const name = member(asset, 'name');
    const url = member(asset, 'browser_download_url');
    if (typeof name === 'string' && name.endsWith('.apk') && typeof url === 'string') {
      if (url.startsWith(RELEASE_DOWNLOAD_PREFIX)) return url;
    }
  }
  return null;
}

export async function checkMobileRelease(): Promise<UpdateOffer | null> {
  const response = await hostFetch(RELEASE_API_URL, {
    headers: { Accept: 'application/vnd.github+json', 'User-Agent': 'Sinelaya' },
  });
  if (response.status === 404) return null;
  if (!response.ok) throw new Error(`GitHub mengembalikan error (${response.status}).`);
  const release: unknown = await response.json();
  const tag = member(release, 'tag_name');
  const url = packageUrl(release);
  if (typeof tag !== 'string' || url === null || !isNewerVersion(tag, APP_VERSION)) return null;
  return { version: tag.replace(/^v/, ''), install: () => openUrl(url) };
}

export function checkForUpdate(): Promise<UpdateOffer | null> {
  return IS_ANDROID ? checkMobileRelease() : checkDesktopUpdate();
}
