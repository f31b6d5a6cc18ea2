import { member, postForm, sourceBase } from '../../source';
import { animeAjaxUrl } from './endpoint';

/** Where the last nonce and the action that hands it out wait for the next episode. */
export const KEPT_NONCE_KEY = 'nontaru:otakudesu-nonce';

/**
 * The site honours a nonce for half a day at least; reusing one for a fraction of that spares
 * every episode opened meanwhile a round trip, and a refused one is renewed anyway.
 */
export const NONCE_LIFE_MS = 2 * 60 * 60 * 1000;

/** How long the action's name is trusted to start a nonce request before the episode page names it. */
export const ACTION_LIFE_MS = 7 * 24 * 60 * 60 * 1000;

interface KeptNonce {
  base: string;
  action: string;
  nonce: string;
  fetchedAt: number;
}

/** The kept record for the current source base, if it is younger than `life`; stored text is outside input. */
function readKept(life: number): KeptNonce | null {
  let stored: unknown;
  try {
    stored = JSON.parse(localStorage.getItem(KEPT_NONCE_KEY) ?? 'null');
  } catch {
    return null;
  }
  const base = member(stored, 'base');
  const action = member(stored, 'action');
  const nonce = member(stored, 'nonce');
  const fetchedAt = member(stored, 'fetchedAt');
  if (
    typeof base !== 'string' ||
    typeof action !== 'string' ||
    typeof nonce !== 'string' ||
    typeof fetchedAt !== 'number'
  )
    return null;
  const age = Date.now() - fetchedAt;
  // A clock set back makes the age negative: nothing proves such a record fresh.
  if (base !== sourceBase('otakudesu') || action === '' || nonce === '' || !(age >= 0 && age < life)) return null;
  return { base, action, nonce, fetchedAt };
}

function keep(action: string, nonce: string): void {
  const record: KeptNonce = { base: sourceBase('otakudesu'), action, nonce, fetchedAt: Date.now() };
  try {
    localStorage.setItem(KEPT_NONCE_KEY, JSON.stringify(record));
  } catch {
    // Without room the next episode asks again, as it would with nothing kept.
  }
}

function forget(): void {
  try {
    localStorage.removeItem(KEPT_NONCE_KEY);
  } catch {
    // Nothing kept can be read back either.
  }
}

/** The endpoint's answer to `action`, kept when it is a nonce other than `refused`; empty when unobtainable. */
async function requestNonce(action: string, referrer: string, signal?: AbortSignal, refused?: string): Promise<string> {
  let nonce: unknown;
  try {
    nonce = member(await postForm(animeAjaxUrl(), [['action', action]], referrer, signal), 'data');
  } catch (failure) {
    if (signal?.aborted) throw failure;
    return '';
  }
  if (typeof nonce !== 'string' || nonce === '' || nonce === refused) return '';
  keep(action, nonce);
  return nonce;
}

/** A nonce obtained before the episode page named its action: good only for the action it was asked with. */
export interface EarlyNonce {
  action: string;
  nonce: Promise<string>;
}

/**
 * Starts on the nonce alongside the episode page: a fresh kept one is used as it is, a kept action
 * is asked for a new one at once; null when nothing usable is kept.
 */
export function startNonce(episodeUrl: string, signal?: AbortSignal): EarlyNonce | null {
  const fresh = readKept(NONCE_LIFE_MS);
  if (fresh) return { action: fresh.action, nonce: Promise.resolve(fresh.nonce) };
  const known = readKept(ACTION_LIFE_MS);
  if (!known) return null;
  const nonce = requestNonce(known.action, episodeUrl, signal);
  // Awaited only if the page names the same action; a cancellation must not go unhandled meanwhile.
  nonce.catch(() => undefined);
  return { action: known.action, nonce };
}

/** The nonce for the action the episode page names; a changed site's new action is asked afresh. */
export async function episodeNonce(
  action: string,
  early: EarlyNonce | null,
  episodeUrl: string,
  signal?: AbortSignal,
): Promise<string> {
  if (action === '') return '';
  if (early?.action === action) return early.nonce;
  return requestNonce(action, episodeUrl, signal);
}

/**
 * A new nonce in place of `refused`, which the endpoint turned down; empty when none can be had.
 * The refused one is never offered again.
 */
export async function renewNonce(refused: string, referrer: string, signal?: AbortSignal): Promise<string> {
  const kept = readKept(ACTION_LIFE_MS);
  forget();
  if (!kept) return '';
  return requestNonce(kept.action, referrer, signal, refused);
}
