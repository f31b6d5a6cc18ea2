import { absoluteUrl, decodeBase64Text, fetchHtml, isFiledonUrl, readFiledonVideo } from '../../source';
import type { StreamSource } from './records';

const FRAME_SOURCE = /<iframe[^>]+src="([^"]+)"/i;

/** The player address inside a base64 HTML fragment; null when there is none. */
export function decodePlayerUrl(encoded: string | null | undefined, base: string): string | null {
  const fragment = decodeBase64Text(encoded ?? '');
  const source = fragment === null ? undefined : FRAME_SOURCE.exec(fragment)?.[1];
  return source === undefined ? null : absoluteUrl(source, base);
}

/** The direct file of a Filedon player, or null; only the caller's cancellation is passed on. */
export async function filedonVideo(player: string, signal?: AbortSignal): Promise<string | null> {
  try {
    return readFiledonVideo(await fetchHtml(player, signal));
  } catch (failure) {
    if (signal?.aborted) throw failure;
    return null;
  }
}

/** A player as the app plays it: Filedon's direct file where it has one, else the page. */
export async function playableSource(player: string, signal?: AbortSignal): Promise<StreamSource> {
  const video = isFiledonUrl(player) ? await filedonVideo(player, signal) : null;
  return video === null ? { kind: 'embed', url: player } : { kind: 'video', url: video };
}
