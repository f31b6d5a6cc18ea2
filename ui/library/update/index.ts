export type { UpdateOffer } from './check';
export { checkDesktopUpdate, checkForUpdate, checkMobileRelease } from './check';
export { appUpdateQuery, useAppUpdate } from './query';
export { APP_VERSION, isNewerVersion } from './version';
export { UpdateBanner } from './UpdateBanner';
export { UpdateButton } from './UpdateButton';
