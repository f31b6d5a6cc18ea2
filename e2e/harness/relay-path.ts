/** Where a page served by the relay posts the requests it wants made. */
export const RELAY_PATH = '/relay';
