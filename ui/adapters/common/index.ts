export {
  chapterLabelOf,
  chapterNumberOf,
  dayColor,
  durationText,
  episodeLabelOf,
  episodeNumberOf,
  statusLabel,
} from './format';
export { dateText, parseReleaseDate } from './dates';
export { MINUTE } from './freshness';
export { canonicalId, encodeId, movieId, movieSlugOf } from './ids';
export { pageBounds } from './pagination';
export {
  TAB_PARAM,
  favoritesPath,
  genrePath,
  historyPath,
  mangaPath,
  moviePath,
  pagePath,
  readPath,
  tabOf,
  watchPath,
} from './paths';
export type { KindTab } from './paths';
export { decodePlayerUrl, playableSource } from './player';
export type { AnimeListItem, NamedLink, PagedList, Pagination, StreamSource } from './records';
export { elementText, lastSegment, namedLinks, posterOf } from './text';
export { POSTER_WIDTH, sizedPicture } from './picture-size';
export { LITERAL_LIMITS, LiteralError, readLiteral } from './literal';
export type { Literal, LiteralLimits, LiteralObject } from './literal';
export { MAX_LIST_ITEMS, listItems } from './items';
