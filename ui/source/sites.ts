// The outside sites, written once: the registry and the build settings, the lint's import zones,
// the stand-ins of the tests and the bench all read this list. Plain data that imports nothing, so
// the lint setup and the tests' scripts can load it too.

/** What a site's adapter gives: "alt-titles" serves the other sites' searches, which may import it. */
export type SiteService = 'anime' | 'movies' | 'episode-fallback' | 'manga' | 'alt-titles';

/** One base address the registry keeps: its key names it in the sources file and in its stored override. */
export interface SourceAddress {
  readonly key: string;
  /** The build setting that replaces the default. */
  readonly setting: string;
  /** The site's address until the build, a stored override or the sources file names another. */
  readonly defaultOrigin: string;
}

export interface SiteDescriptor {
  /** The adapter's folder under ui/adapters; a prefixed id names its site by it ("<folder>:<slug>"). */
  readonly folder: string;
  readonly serves: readonly SiteService[];
  readonly addresses: readonly SourceAddress[];
}

export const SITES = [
  {
    folder: 'otakudesu',
    serves: ['anime'],
    addresses: [{ key: 'otakudesu', setting: 'SNL_OTAKUDESU_ORIGIN', defaultOrigin: 'https://otakudesu.blog' }],
  },
  {
    folder: 'oploverz',
    serves: ['movies', 'episode-fallback'],
    addresses: [{ key: 'oploverz', setting: 'SNL_OPLOVERZ_ORIGIN', defaultOrigin: 'https://anime.oploverz.ac' }],
  },
  {
    folder: 'komiku',
    serves: ['manga'],
    addresses: [
      { key: 'komiku', setting: 'SNL_KOMIKU_ORIGIN', defaultOrigin: 'https://komiku.org' },
      // Its list and search pages live on a host of their own.
      { key: 'komikuApi', setting: 'SNL_KOMIKU_API_ORIGIN', defaultOrigin: 'https://api.komiku.org' },
    ],
  },
  // Its base has a path and no stored override, so it stays a plain build setting.
  { folder: 'kitsu', serves: ['alt-titles'], addresses: [] },
] as const satisfies readonly SiteDescriptor[];

export type SiteName = (typeof SITES)[number]['folder'];
export type SourceKey = (typeof SITES)[number]['addresses'][number]['key'];

/** The names of the sites whose adapters give `Service`. */
export type SitesServing<Service extends SiteService> = (typeof SITES)[number] extends infer Site
  ? Site extends { readonly folder: infer Name; readonly serves: readonly (infer Given)[] }
    ? Service extends Given
      ? Name
      : never
    : never
  : never;

/** Every base address, in the order of the sites. */
export const SOURCE_ADDRESSES: readonly (SourceAddress & { readonly key: SourceKey })[] = SITES.flatMap(
  (site): readonly (SourceAddress & { readonly key: SourceKey })[] => site.addresses,
);

export const SOURCE_KEYS: readonly SourceKey[] = SOURCE_ADDRESSES.map((address) => address.key);

/** The sites whose adapters give `service`, in the order of the list. */
export function sitesServing(service: SiteService): SiteName[] {
  return SITES.filter((site) => (site.serves as readonly SiteService[]).includes(service)).map((site) => site.folder);
}
