export { fetchAnimeDetail, fetchEpisode } from './anime';
export { fetchAnimeList, fetchGenrePage, fetchGenres, fetchHome, fetchSchedule, searchAnime } from './catalogue';
export type { AnimeStatus } from './catalogue';
export {
  animeDetailQuery,
  animeKeys,
  animeSearchQuery,
  episodeQuery,
  genrePageQuery,
  genresQuery,
  homeQuery,
  scheduleQuery,
  streamQuery,
} from './queries';
export type { AnimeDetail, EpisodePage, HomeLists, ScheduleDay, StreamServer } from './records';
export { chooseServer, qualityRank, resolveStream } from './stream';
export { readServerActions } from './episode-parser';
