// The saved episode page's addresses and the endpoint actions named in its scripts.
export const BASE = 'https://otakudesu.blog';
export const AJAX = `${BASE}/wp-admin/admin-ajax.php`;
export const EPISODE_ID = 'rzero-s3-episode-15-sub-indo';
export const EPISODE_URL = `${BASE}/episode/${EPISODE_ID}/`;
export const NONCE_ACTION = 'aa1208d27f29ca340c92c66d1926f13f';
export const SERVER_ACTION = '2a3505c93b0035d3f455df82bf976b84';
