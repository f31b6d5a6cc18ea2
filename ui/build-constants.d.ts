/** The application's version, from package.json. */
declare const __APP_VERSION__: string;
/** Whether this bundle carries the mobile host's branches; false in the desktop build. */
declare const __MOBILE_BUILD__: boolean;
