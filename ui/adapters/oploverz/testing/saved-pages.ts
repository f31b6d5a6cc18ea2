import { DEFAULT_SOURCE_BASES } from '../../../source';
import { html } from '../../testing/site-host';

/** The build's default base, where the tests' second source answers. */
export const BASE = DEFAULT_SOURCE_BASES.oploverz;

// The site's current host and the old theme's, as the saved pages name them.
const SAVED_HOSTS = /https:\/\/(?:anime\.oploverz\.ac|oploverz\.am)(?=[/"'?]|$)/g;

/** A saved page as the second source at the tests' base serves it. */
export function atBase(text: string): Response {
  return html(text.replace(SAVED_HOSTS, BASE));
}
