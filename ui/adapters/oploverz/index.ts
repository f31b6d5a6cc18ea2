export { findFallbackEpisode, findRelatedTitles } from './lookups';
export { fetchMovieDetail, fetchMovieList, fetchMovieStreams } from './movies';
export { fallbackEpisodeQuery, movieDetailQuery, movieStreamsQuery, oploverzKeys } from './queries';
export type {
  EpisodeRef,
  FallbackEpisode,
  MovieDetail,
  MovieInfo,
  MovieStream,
  OploverzItem,
  OploverzStream,
} from './records';
