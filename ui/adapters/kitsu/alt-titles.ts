import { KITSU_API_BASE, fetchJson, member } from '../../source';

export type KitsuKind = 'anime' | 'manga';

/** One resource's titles: romanised, canonical, English, the ones that are present. */
export type TitleSet = string[];

function presentText(value: unknown): value is string {
  return typeof value === 'string' && value.trim() !== '';
}

/** The title sets of a JSON:API answer, in its order; anything that is not a list gives none. */
export function readTitleSets(answer: unknown): TitleSet[] {
  const data = member(answer, 'data');
  if (!Array.isArray(data)) return [];
  return data.map((resource: unknown) => {
    const attributes = member(resource, 'attributes');
    const titles = member(attributes, 'titles');
    return [member(titles, 'en_jp'), member(attributes, 'canonicalTitle'), member(titles, 'en')].filter(presentText);
  });
}

export function kitsuSearchUrl(text: string, kind: KitsuKind): string {
  return `${KITSU_API_BASE}/${kind}?filter[text]=${encodeURIComponent(text)}&page[limit]=3&fields[${kind}]=canonicalTitle,titles`;
}

export async function fetchAltTitles(text: string, kind: KitsuKind, signal?: AbortSignal): Promise<TitleSet[]> {
  const answer = await fetchJson(kitsuSearchUrl(text, kind), { Accept: 'application/vnd.api+json' }, signal);
  return readTitleSets(answer).slice(0, 3);
}
