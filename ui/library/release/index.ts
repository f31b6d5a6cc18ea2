export { NewReleaseBadge } from './NewReleaseBadge';
export { notifyReleases } from './notify';
export { ReleaseWatcher, useReleaseWatcher } from './ReleaseWatcher';
export {
  ANIME_POLL_INTERVAL,
  MANGA_POLL_INTERVAL,
  useAnimeReleaseCounts,
  useMangaReleaseCounts,
} from './use-release-counts';
