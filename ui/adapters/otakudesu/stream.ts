import { ApiError, member, postForm, sourceBase } from '../../source';
import { decodePlayerUrl, playableSource, type StreamSource } from '../common';
import { animeAjaxUrl } from './endpoint';
import { renewNonce } from './nonce';
import type { StreamServer } from './records';

export const NO_PLAYER_TEXT = 'Server ini tidak menyediakan pemutar. Coba server lain.';

/** Equal-quality mirrors of these names are preferred in this order. */
export const SERVER_NAME_ORDER = ['filedon', 'mega'];

/** The leading number of a server's quality label ("720p" → 720); 0 without one. */
export function qualityRank(server: StreamServer): number {
  const digits = /^\d+/.exec(server.quality)?.[0];
  return digits === undefined ? 0 : Number(digits);
}

function nameOrder(server: StreamServer): number {
  const position = SERVER_NAME_ORDER.indexOf(server.name.toLowerCase());
  return position === -1 ? SERVER_NAME_ORDER.length : position;
}

/** The nearest quality not above the preference, else the lowest above it; the best with none. */
export function chooseServer(servers: StreamServer[], preferredQuality: number | null): StreamServer | null {
  const distance = (server: StreamServer): number => {
    const rank = qualityRank(server);
    if (preferredQuality === null) return -rank;
    return rank <= preferredQuality ? preferredQuality - rank : 100_000 + rank;
  };
  // Array sort is stable, so remaining ties keep page order.
  const ordered = [...servers].sort((a, b) => distance(a) - distance(b) || nameOrder(a) - nameOrder(b));
  return ordered[0] ?? null;
}

function formValue(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'object' && value !== null) return JSON.stringify(value);
  return String(value);
}

/** The token's members as form fields, in order, without the referrer. */
function tokenFields(token: string): { fields: [string, string][]; referer: string } {
  let parsed: unknown;
  try {
    parsed = JSON.parse(token);
  } catch {
    throw new ApiError(NO_PLAYER_TEXT);
  }
  const entries = typeof parsed === 'object' && parsed !== null ? Object.entries(parsed) : [];
  const referer = member(parsed, 'referer');
  return {
    fields: entries.filter(([name]) => name !== 'referer').map(([name, value]) => [name, formValue(value)]),
    referer: typeof referer === 'string' ? referer : '',
  };
}

/** The player fragment the endpoint answers; a nonce it refuses is renewed and the post made once more. */
async function playerData(fields: [string, string][], referer: string, signal?: AbortSignal): Promise<unknown> {
  const data = member(await postForm(animeAjaxUrl(), fields, referer, signal), 'data');
  const used = fields.find(([name]) => name === 'nonce')?.[1];
  // The endpoint answers a refused nonce without data.
  if ((data !== undefined && data !== null) || used === undefined) return data;
  const renewed = await renewNonce(used, referer, signal);
  if (renewed === '') return data;
  const retried = fields.map(([name, value]): [string, string] => [name, name === 'nonce' ? renewed : value]);
  return member(await postForm(animeAjaxUrl(), retried, referer, signal), 'data');
}

export async function resolveStream(server: StreamServer, signal?: AbortSignal): Promise<StreamSource> {
  const { fields, referer } = tokenFields(server.token);
  const data = await playerData(fields, referer, signal);
  const player = decodePlayerUrl(typeof data === 'string' ? data : null, sourceBase('otakudesu'));
  if (player === null) throw new ApiError(NO_PLAYER_TEXT);
  return playableSource(player, signal);
}
