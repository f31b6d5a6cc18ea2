import { durationText, statusLabel, type NamedLink } from '../../adapters/common';
import type { MovieInfo, MovieStream } from '../../adapters/catalogue';

export function infoValue(info: readonly MovieInfo[], label: MovieInfo['label']): string | null {
  return info.find((entry) => entry.label === label)?.value ?? null;
}

function joined(parts: readonly (string | null)[]): string {
  return parts.filter((part): part is string => Boolean(part)).join(' · ');
}

/** Type, airing state and length, in the app's wording. */
export function movieFacts(info: readonly MovieInfo[]): string {
  const status = infoValue(info, 'Status');
  const duration = infoValue(info, 'Duration');
  return joined([
    infoValue(info, 'Type'),
    status === null ? null : statusLabel(status),
    duration === null ? null : durationText(duration, false),
  ]);
}

export function studioLine(info: readonly MovieInfo[]): string {
  return joined([infoValue(info, 'Studio'), infoValue(info, 'Season')]);
}

/** Only genres the anime source has a page for, once its list is known; all of them before. */
export function shownGenres(genres: readonly NamedLink[], known: readonly NamedLink[] | undefined): NamedLink[] {
  if (known === undefined) return [...genres];
  const ids = new Set(known.map((genre) => genre.id));
  return genres.filter((genre) => ids.has(genre.id));
}

/** The stream at the playing index, the first when the index is beyond the list. */
export function selectedStream(streams: readonly MovieStream[], index: number): MovieStream | undefined {
  return streams[index] ?? streams[0];
}
