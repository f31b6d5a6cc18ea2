export { ApiError } from './api-error';
export {
  SOURCE_TIMEOUT_MS,
  SOURCE_USER_AGENT,
  fetchHtml,
  fetchJson,
  holdSourceRequests,
  onSourceRequestsReleased,
  postForm,
  sourceFetch,
  sourceRequestsHeld,
} from './fetch';
export type { SourceFetchOptions } from './fetch';
export { readFiledonVideo } from './filedon';
export { decodeBase64Text } from '../host/base64';
export { fieldsOf, member } from '../host/narrow';
export { DEFAULT_SOURCE_BASES, SOURCE_KEYS, donateUrl, refreshSources, sourceBase } from './registry';
export type { SourceKey } from './registry';
export type { SitesServing } from './sites';
export { KEPT_ACROSS_STARTS, dropKeptCatalogue, keepCatalogue } from './kept-catalogue';
export { FILEDON_HOST_SUFFIX, KITSU_API_BASE, SOURCES_FILE_URL } from './settings';
export { absoluteUrl, httpsOrigin, isFiledonUrl, pictureUrl } from './urls';
