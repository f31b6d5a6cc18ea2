import { absoluteUrl, member } from '../../source';
import { decodePlayerUrl, listItems } from '../common';
import { contentOf } from './live-pages';
import type { OploverzStream } from './records';
import { findRecord, readStartData } from './start-data';

const QUALITY = /(\d{3,4})p\b/i;

/** The quality a stream's label names ("Nonton Online 720p" gives 720p); empty when it names none. */
export function qualityOf(label: string): string {
  const digits = QUALITY.exec(label)?.[1];
  return digits === undefined ? '' : `${digits}p`;
}

/** Drops missing and repeated players, keeping the first place and the first known quality. */
function distinct(candidates: (OploverzStream | null)[]): OploverzStream[] {
  const byUrl = new Map<string, OploverzStream>();
  for (const candidate of candidates) {
    if (candidate === null) continue;
    const seen = byUrl.get(candidate.url);
    if (!seen) byUrl.set(candidate.url, { ...candidate });
    else if (seen.quality === '') seen.quality = candidate.quality;
  }
  return [...byUrl.values()];
}

function stream(url: string | null, label: string): OploverzStream | null {
  return url === null ? null : { url, quality: qualityOf(label) };
}

/** The old theme: the embedded frame first, then every mirror option. */
function readWordpressStreams(doc: Document, base: string): OploverzStream[] {
  return distinct([
    stream(absoluteUrl(doc.querySelector('#embed_holder iframe')?.getAttribute('src'), base), ''),
    ...listItems(doc, 'select.mirror option').map((option) =>
      stream(decodePlayerUrl(option.getAttribute('value'), base), option.textContent ?? ''),
    ),
  ]);
}

/**
 * The current site names its players only in the start-up data, in the page's own episode record;
 * the series' episode list beside it carries every other episode's players. The rendered frame is
 * the fallback.
 */
function readLiveStreams(doc: Document, base: string): OploverzStream[] {
  const episode = findRecord(readStartData(doc) ?? undefined, 'episode')?.episode;
  const list = member(episode, 'streamUrl');
  const fromData = distinct(
    (Array.isArray(list) ? list : []).map((entry) => {
      const url = member(entry, 'url');
      const label = member(entry, 'source');
      return stream(typeof url === 'string' ? absoluteUrl(url, base) : null, typeof label === 'string' ? label : '');
    }),
  );
  if (fromData.length > 0) return fromData;
  const frames = listItems(contentOf(doc), 'iframe');
  return distinct(frames.map((frame) => stream(absoluteUrl(frame.getAttribute('src'), base), '')));
}

/** Every player of an episode or movie page, in the page's order, read in the shape the page is in. */
export function readStreams(doc: Document, base: string): OploverzStream[] {
  const wordpress = doc.querySelector('#embed_holder, select.mirror') !== null;
  return wordpress ? readWordpressStreams(doc, base) : readLiveStreams(doc, base);
}
