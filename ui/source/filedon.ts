import { member } from '../host/narrow';

/** The direct MP4 address from a Filedon player page's state, or null. */
export function readFiledonVideo(doc: Document): string | null {
  const state = doc.querySelector('[data-page]')?.getAttribute('data-page');
  if (state === null || state === undefined) return null;
  let page: unknown;
  try {
    page = JSON.parse(state) as unknown;
  } catch {
    return null;
  }
  const props = member(page, 'props');
  const url = member(props, 'url');
  const mimeType = member(member(props, 'files'), 'mime_type');
  if (typeof url !== 'string' || !url.startsWith('https://')) return null;
  return typeof mimeType !== 'string' || mimeType === 'video/mp4' ? url : null;
}
