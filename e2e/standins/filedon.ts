import type { Origins } from './fixtures';
import { html, type Site } from './site-server';
import { episodeVideo, servedFile, stalledFile } from './video';

/**
 * Filedon's player page keeps its state as JSON in "data-page", the way the real one does.
 * `stalls`: files (by id) whose host stops sending after that many seconds of the episode.
 */
export function filedonSite(origins: Origins, stalls: ReadonlyMap<string, number>): Site {
  return (request) => {
    // Made on the first visit (its player page), so it is ready by the time the player asks for it.
    episodeVideo().catch(() => undefined);
    const { url } = request;
    const id = /^\/embed\/([\w-]+)$/.exec(url.pathname)?.[1];
    if (id) {
      const state = {
        component: 'Embed',
        props: { url: `${origins.filedonFiles}/video/${id}.mp4`, files: { name: `${id}.mp4`, mime_type: 'video/mp4' } },
        url: `/embed/${id}`,
      };
      const attribute = JSON.stringify(state).replaceAll('&', '&amp;').replaceAll('"', '&quot;');
      return html(
        `<!DOCTYPE html><html><head><title>Filedon</title></head><body><div id="app" data-page="${attribute}"></div></body></html>`,
      );
    }
    const file = /^\/video\/([\w-]+)\.mp4$/.exec(url.pathname)?.[1];
    if (file) {
      const stallAfter = stalls.get(file);
      return episodeVideo().then((video) =>
        stallAfter === undefined
          ? servedFile(request, video, 'video/mp4')
          : stalledFile(servedFile(request, video, 'video/mp4'), video, stallAfter),
      );
    }
    return undefined;
  };
}
