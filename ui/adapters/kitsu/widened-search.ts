import { type KitsuKind, type TitleSet, fetchAltTitles } from './alt-titles';
import { baseTitle, normalizeTitle, titleSimilarity } from './titles';

export interface SearchItem {
  id: string;
  title: string;
}

/** One page of a source's own search results for one text. */
export type BaseSearch<T extends SearchItem> = (text: string) => Promise<T[]>;

const DERIVED_QUERY_LIMIT = 3;
const MIN_QUERY_LENGTH = 3;
const MIN_REFERENCE_LENGTH = 2;
const CLOSE_MATCH = 0.8;
const LOOSE_MATCH = 0.3;

/** Up to `limit` further search texts, each new after normalisation. */
export function deriveQueries(text: string, candidates: readonly string[], limit = DERIVED_QUERY_LIMIT): string[] {
  const seen = new Set([normalizeTitle(text)]);
  const derived: string[] = [];
  for (const candidate of candidates) {
    if (derived.length >= limit) break;
    const base = baseTitle(candidate);
    const shortened = normalizeTitle(base).length >= MIN_QUERY_LENGTH ? base : candidate.trim();
    const normalized = normalizeTitle(shortened);
    if (normalized.length < MIN_QUERY_LENGTH || seen.has(normalized)) continue;
    seen.add(normalized);
    derived.push(shortened);
  }
  return derived;
}

/** Merges the lists (first occurrence of an id wins) and orders them by closeness to the references. */
export function rankResults<T extends SearchItem>(
  lists: readonly (readonly T[])[],
  references: readonly string[],
): T[] {
  const forms = references.map(normalizeTitle).filter((form) => form.length >= MIN_REFERENCE_LENGTH);
  const seen = new Set<string>();
  const scored: { item: T; score: number }[] = [];
  for (const item of lists.flat()) {
    if (seen.has(item.id)) continue;
    seen.add(item.id);
    const title = normalizeTitle(item.title);
    scored.push({ item, score: Math.max(0, ...forms.map((form) => titleSimilarity(title, form))) });
  }
  const best = Math.max(0, ...scored.map(({ score }) => score));
  const kept = best >= CLOSE_MATCH ? scored.filter(({ score }) => score >= LOOSE_MATCH) : scored;
  // Array sort is stable, so equal scores keep their merged order.
  return kept.sort((a, b) => b.score - a.score).map(({ item }) => item);
}

/** A failure becomes `fallback` unless the caller cancelled, which passes through. */
function unlessCancelled<R>(promise: Promise<R>, fallback: R, signal: AbortSignal | undefined): Promise<R> {
  return promise.catch((failure: unknown) => {
    if (signal?.aborted) throw failure;
    return fallback;
  });
}

/**
 * The source's search for `text`, widened by up to three alternative titles that Kitsu knows
 * for it, merged and ordered best first. Only the search for `text` itself may fail it.
 */
export async function widenedSearch<T extends SearchItem>(
  text: string,
  kind: KitsuKind,
  search: BaseSearch<T>,
  signal?: AbortSignal,
): Promise<T[]> {
  const [own, titleSets] = await Promise.all([
    search(text),
    unlessCancelled<TitleSet[]>(fetchAltTitles(text, kind, signal), [], signal),
  ]);
  const queries = deriveQueries(text, titleSets.flat());
  const derived = await Promise.all(queries.map((query) => unlessCancelled(search(query), [], signal)));
  return rankResults([own, ...derived], [text, ...(titleSets[0] ?? [])]);
}
