export { findFallbackEpisode, searchCards } from './lookups';
export { fetchMovieDetail, fetchMovieList, fetchMovieStreams } from './movies';
export { movieListItem } from './parsers';
export { movieDetailQuery, movieStreamsQuery, oploverzKeys } from './queries';
export type { EpisodeRef, FallbackEpisode, MovieDetail, MovieInfo, MovieStream, OploverzItem } from './records';
