export { fetchAnimeDetail, fetchEpisode } from './anime';
export { fetchAnimeList, fetchGenrePage, fetchGenres, fetchHome, fetchSchedule, searchAnime } from './catalogue';
export type { AnimeStatus } from './catalogue';
export { canonicalId, encodeId, movieId, movieSlugOf, pagePath, watchPath } from './ids';
export {
  animeDetailQuery,
  animeKeys,
  animeListQuery,
  animeSearchQuery,
  episodeQuery,
  genrePageQuery,
  genresQuery,
  homeQuery,
  relatedTitlesQuery,
  scheduleQuery,
  streamQuery,
} from './queries';
export type { AnimeListStatus } from './queries';
export type {
  AnimeDetail,
  AnimeListItem,
  EpisodePage,
  HomeLists,
  NamedLink,
  PagedList,
  Pagination,
  ScheduleDay,
  StreamServer,
  StreamSource,
} from './records';
export { chooseServer, decodePlayerUrl, resolveStream } from './stream';
export { readServerActions } from './episode-parser';
