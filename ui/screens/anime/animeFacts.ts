import type { AnimeDetail } from '../../adapters/catalogue';
import type { Library } from '../../library';
import { dateText, durationText, episodeLabelOf, statusLabel } from '../../adapters/common';

export interface MainAction {
  episodeId: string;
  label: string;
}

/** Continue where the history left off, else start at the oldest episode. */
export function mainAction(detail: AnimeDetail, library: Library): MainAction | null {
  const entry = library.history.find((item) => item.animeId === detail.id);
  if (entry) return { episodeId: entry.episodeId, label: `Lanjut Ep ${episodeLabelOf(entry.episodeTitle)}` };
  const first = detail.episodes[detail.episodes.length - 1];
  return first ? { episodeId: first.id, label: `Tonton Ep ${episodeLabelOf(first.title)}` } : null;
}

export function animeFacts(detail: AnimeDetail): string[] {
  const facts = [
    detail.type,
    detail.status === null ? null : statusLabel(detail.status),
    detail.totalEpisodes !== null && /\d/.test(detail.totalEpisodes) ? `${detail.totalEpisodes} episode` : null,
    detail.duration === null ? null : durationText(detail.duration),
  ];
  return facts.filter((fact): fact is string => Boolean(fact));
}

/** Studios and first airing, the date written the Indonesian way. */
export function animeByline(detail: AnimeDetail): string {
  return [detail.studios, detail.aired === null ? null : dateText(detail.aired)].filter(Boolean).join(' · ');
}

export function watchedCount(detail: AnimeDetail, watched: ReadonlySet<string>): number {
  return detail.episodes.filter((episode) => watched.has(episode.id)).length;
}
