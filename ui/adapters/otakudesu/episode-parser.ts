import { ApiError, absoluteUrl, decodeBase64Text, fieldsOf } from '../../source';
import { elementText, lastSegment, listItems } from '../common';
import type { EpisodePage, StreamServer } from './records';
import { OWN_STREAM_HOST_FRAGMENT } from './settings';

export const EPISODE_NOT_FOUND_TEXT = 'Episode tidak ditemukan.';

/** Mirrors whose players never play inside the app. */
export const EXCLUDED_MIRRORS = /^(odcdn|odstream|ondesu|vidhide)/i;

const ACTION_IN_SCRIPT = /action:"([^"]+)"/g;

export interface ServerActions {
  serverAction: string;
  nonceAction: string;
}

/** The two endpoint actions named in the page's scripts: first the player's, then the nonce's. */
export function readServerActions(doc: Document): ServerActions {
  const actions = new Set<string>();
  for (const match of (doc.documentElement?.innerHTML ?? '').matchAll(ACTION_IN_SCRIPT)) {
    if (match[1] !== undefined) actions.add(match[1]);
  }
  const [serverAction = '', nonceAction = ''] = actions;
  return { serverAction, nonceAction };
}

/** What a token needs beyond the mirror's own data. */
export interface EpisodeContext {
  id: string;
  /** The episode page's address: the referrer of every post about its mirrors. */
  episodeUrl: string;
  /** The source base that relative players resolve against. */
  base: string;
  nonce: string;
  serverAction: string;
}

function mirrorData(encoded: string): Record<string, unknown> | null {
  const text = decodeBase64Text(encoded);
  if (text === null) return null;
  try {
    const data: unknown = JSON.parse(text);
    return fieldsOf(data);
  } catch {
    return null;
  }
}

function parseServers(doc: Document, context: EpisodeContext): StreamServer[] {
  const servers: StreamServer[] = [];
  for (const mirror of listItems(doc, '.mirrorstream ul li a[data-content]')) {
    const name = elementText(mirror);
    if (EXCLUDED_MIRRORS.test(name)) continue;
    const data = mirrorData(mirror.getAttribute('data-content') ?? '');
    if (!data) continue;
    const quality = data.q === undefined || data.q === null ? '' : String(data.q);
    // Spreading keeps the mirror's member order; the three names replace members in place.
    const token = { ...data, nonce: context.nonce, action: context.serverAction, referer: context.episodeUrl };
    servers.push({ name, quality, token: JSON.stringify(token) });
  }
  return servers;
}

function navigationId(links: Element[], matches: (link: Element) => boolean): string | null {
  const link = links.find(matches);
  return lastSegment(link?.getAttribute('href')) || null;
}

function defaultStream(doc: Document, base: string): string | null {
  const url = absoluteUrl(doc.querySelector('.player-embed iframe')?.getAttribute('src'), base);
  if (url === null || new URL(url).hostname.includes(OWN_STREAM_HOST_FRAGMENT)) return null;
  return url;
}

export function parseEpisodePage(doc: Document, context: EpisodeContext): EpisodePage {
  const title = elementText(doc.querySelector('.venutama h1.posttl'));
  if (title === '') throw new ApiError(EPISODE_NOT_FOUND_TEXT, 404);
  const links = listItems(doc, '.flir a');
  const textHas = (word: string) => (link: Element) => elementText(link).toLowerCase().includes(word);
  return {
    id: context.id,
    title,
    animeId: navigationId(links, (link) => (link.getAttribute('href') ?? '').includes('/anime/')),
    defaultStreamUrl: defaultStream(doc, context.base),
    prevEpisodeId: navigationId(links, textHas('prev')),
    nextEpisodeId: navigationId(links, textHas('next')),
    servers: context.nonce === '' ? [] : parseServers(doc, context),
  };
}
