// What the pages read from the sites: each site's own queries and records, what combines two of
// them (the catalogue with the second source's movies, related titles across sources, an episode's
// fallback on the second source) and the queries of one title, whose id names its site. Sites stay
// unaware of each other; this sits above them.
export { animeListQuery, fallbackEpisodeQuery, relatedTitlesQuery } from './queries';
export { animeDetailQuery, episodeQuery, mangaChapterQuery, mangaDetailQuery } from './chosen-queries';
export type { AnimeListStatus } from './queries';
export { preferredStreamIndex } from './preferred-stream';
export { findRelatedTitles } from './related';
export {
  animeKeys,
  animeSearchQuery,
  chooseServer,
  genrePageQuery,
  genresQuery,
  homeQuery,
  qualityRank,
  scheduleQuery,
  streamQuery,
} from '../otakudesu';
export type { AnimeDetail, EpisodePage, HomeLists, ScheduleDay, StreamServer } from '../otakudesu';
export { movieDetailQuery, movieStreamsQuery, oploverzKeys } from '../oploverz';
export type { FallbackEpisode, MovieDetail, MovieInfo, MovieStream, OploverzStream } from '../oploverz';
export { mangaKeys, mangaListQuery, mangaSearchQuery } from '../komiku';
export type { ChapterEntry, ChapterPages, MangaDetail, MangaSummary } from '../komiku';
