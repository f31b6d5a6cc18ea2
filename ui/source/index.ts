export { ApiError } from './api-error';
export {
  SOURCE_TIMEOUT_MS,
  SOURCE_USER_AGENT,
  fetchHtml,
  fetchJson,
  holdSourceRequests,
  loadHtml,
  onSourceRequestsReleased,
  postForm,
  sourceFetch,
  sourceRequestsHeld,
} from './fetch';
export type { LoadedPage, SourceFetchOptions } from './fetch';
export { readFiledonVideo } from './filedon';
export { HEALTH_SOURCES, failureKindOf, failureSourceOf, sourceHealth, subscribeSourceHealth } from './health';
export type { HealthKey, HealthRecords } from './health';
export { healthState, medianTime } from './health-rules';
export type { FailureKind, HealthState, SourceHealth } from './health-rules';
export { readListPage, readLoadedPage, readPage } from './read-page';
export { decodeBase64Text } from '../host/base64';
export { fieldsOf, member } from '../host/narrow';
export { DEFAULT_SOURCE_BASES, SOURCE_KEYS, donateUrl, refreshSources, sourceBase } from './registry';
export type { SourceKey } from './registry';
export type { SitesServing } from './sites';
export { KEPT_ACROSS_STARTS, dropKeptCatalogue, keepCatalogue } from './kept-catalogue';
export { FILEDON_HOST_SUFFIX, KITSU_API_BASE, SOURCES_FILE_URL } from './settings';
export { absoluteUrl, httpsOrigin, isFiledonUrl, pictureUrl } from './urls';
export { MAX_PAGE_BYTES, PAGE_NOT_FOUND_TEXT, isSizeRefusal } from './page-size';
