import { SOURCE_ADDRESSES } from '../../ui/source/sites';
import { AnimeWeek } from './anime-week';
import { filedonSite } from './filedon';
import { MANIFEST_PATH, SOURCES_PATH, filesSite, type PublishedFiles } from './files';
import type { Origins } from './fixtures';
import { kitsuSite } from './kitsu';
import { komikuApiSite, komikuMirrorSite, komikuSite } from './komiku';
import { oploverzSite, type OploverzTheme } from './oploverz';
import { FILEDON_MIRRORS, otakudesuSite } from './otakudesu';
import { startSite, type Answer, type Site, type SiteServer } from './site-server';

export type { Origins } from './fixtures';
export type { PublishedFiles } from './files';
export type { OploverzTheme } from './oploverz';
export type { Answer, SiteServer } from './site-server';
export { html } from './site-server';
export { BRIDGE_BAIT_PATH, HOSTILE_MIRROR, NONCE, NONCE_ACTION, SERVER_ACTION } from './otakudesu';
export { VIDEO_SECONDS } from './video';
export {
  chapterId,
  chapterPages,
  mangaAnswers,
  pagePicturePath,
  type MangaScenario,
  type PageSpec,
} from './komiku-manga';

export type StandinName = Exclude<keyof Origins, 'filedonFiles'>;

export interface Standins {
  origins: Origins;
  sites: Record<StandinName, SiteServer>;
  /** The sources file and the release manifest as served now; assign to change them. */
  files: PublishedFiles;
  sourcesFileUrl: string;
  manifestUrl: string;
  /** Build settings that point a build of the interface at the stand-ins. */
  buildEnv: Record<string, string>;
  /** Local-storage entries that move every source to the stand-ins in any build. */
  sourceOverrides: Record<string, string>;
  /** Makes one site answer `status` (503 by default) for every path under `pathPrefix`. */
  fail(site: StandinName, pathPrefix?: string, status?: number): void;
  /** One site answers `answer` for this exact path until `restore`. */
  serve(site: StandinName, pathWithQuery: string, answer: Answer): void;
  /** One site holds its answers under `pathPrefix` back by `ms` until `restore`. */
  slow(site: StandinName, pathPrefix: string, ms: number): void;
  /** The release-week anime's detail page lists one more episode, out today, until `restore`. */
  releaseEpisode(slug: string): void;
  /** The anime site's mirror (such as "720p-0") plays a Filedon file until `restore`, as its two Filedon mirrors do. */
  playFromFiledon(mirror: string): void;
  /** Filedon stops sending this mirror's file after `seconds` of it until `restore`, its connection left open. */
  stallVideo(mirror: string, seconds: number): void;
  /** The second source serves its pages in this shape until `restore` (the current site's by default). */
  useOploverzTheme(theme: OploverzTheme): void;
  /** Every site answers normally again, the second source in the current site's shape. */
  restore(): void;
  close(): Promise<void>;
}

export interface StandinOptions {
  /** Fixed ports, e.g. for a build whose settings name them; any free port otherwise. */
  ports?: Partial<Record<StandinName, number>>;
  /**
   * The host name in the Filedon player addresses handed out, "localhost" by default. The real
   * window runs the shipped interface, which knows Filedon by its real name: pass "filedon.co"
   * there (the test build's HTTP client still connects to loopback, and the test certificate
   * carries that name).
   */
  filedonName?: string;
}

/** Filedon is told apart by its host name, so it alone answers under the loopback name "localhost". */
const FILEDON_HOST = 'localhost';

/** Starts every stand-in site on loopback over HTTPS with the test certificate. */
export async function startStandins(options: StandinOptions = {}): Promise<Standins> {
  const origins = {} as Origins;
  const filedonName = options.filedonName ?? FILEDON_HOST;
  const files: PublishedFiles = { sources: {}, manifest: null };
  const week = new AnimeWeek(origins);
  let oploverzTheme: OploverzTheme = 'current';
  const onFiledon = new Set(FILEDON_MIRRORS);
  const stalls = new Map<string, number>();
  const routes: Record<StandinName, Site> = {
    otakudesu: otakudesuSite(origins, week, onFiledon),
    oploverz: oploverzSite(origins, () => oploverzTheme),
    komiku: komikuSite(origins),
    komikuApi: komikuApiSite(origins),
    komikuMirror: komikuMirrorSite(),
    kitsu: kitsuSite(),
    filedon: filedonSite(origins, stalls),
    files: filesSite(files),
  };
  const names = Object.keys(routes) as StandinName[];
  const servers = await Promise.all(
    names.map((name) =>
      startSite(routes[name], name === 'filedon' ? FILEDON_HOST : '127.0.0.1', options.ports?.[name]),
    ),
  );
  const sites = {} as Record<StandinName, SiteServer>;
  names.forEach((name, index) => {
    const server = servers[index];
    if (!server) throw new Error(`stand-in ${name} did not start`);
    sites[name] = server;
    origins[name] = server.origin;
  });
  origins.filedonFiles = origins.filedon;
  origins.filedon = origins.filedon.replace(`//${FILEDON_HOST}:`, `//${filedonName}:`);
  const sourcesFileUrl = origins.files + SOURCES_PATH;
  return {
    origins,
    sites,
    files,
    sourcesFileUrl,
    manifestUrl: origins.files + MANIFEST_PATH,
    buildEnv: {
      ...Object.fromEntries(SOURCE_ADDRESSES.map(({ setting, key }) => [setting, origins[key]])),
      SNL_KITSU_API_BASE: `${origins.kitsu}/api/edge`,
      SNL_FILEDON_HOST_SUFFIX: filedonName,
      SNL_SOURCES_FILE_URL: sourcesFileUrl,
    },
    sourceOverrides: Object.fromEntries(SOURCE_ADDRESSES.map(({ key }) => [`nontaru:${key}-domain`, origins[key]])),
    fail: (site, pathPrefix = '/', status = 503) => sites[site].fail(pathPrefix, status),
    serve: (site, pathWithQuery, answer) => sites[site].serve(pathWithQuery, answer),
    slow: (site, pathPrefix, ms) => sites[site].slow(pathPrefix, ms),
    releaseEpisode: (slug) => week.release(slug),
    playFromFiledon: (mirror) => onFiledon.add(mirror),
    stallVideo: (mirror, seconds) => stalls.set(mirror, seconds),
    useOploverzTheme: (theme) => {
      oploverzTheme = theme;
    },
    restore: () => {
      oploverzTheme = 'current';
      onFiledon.clear();
      FILEDON_MIRRORS.forEach((mirror) => onFiledon.add(mirror));
      stalls.clear();
      names.forEach((name) => sites[name].restore());
      week.reset();
    },
    close: async () => {
      await Promise.all(servers.map((server) => server.close()));
    },
  };
}
