export { findFallbackEpisode } from './lookups';
export { fetchMovieDetail, fetchMovieList, fetchMovieStreams } from './movies';
export { movieListItem } from './parsers';
export { movieDetailQuery, movieStreamsQuery, oploverzKeys } from './queries';
export { searchTitles } from './requests';
export type {
  EpisodeRef,
  FallbackEpisode,
  MovieDetail,
  MovieInfo,
  MovieStream,
  OploverzItem,
  OploverzStream,
} from './records';
