import type { AnimeDetail } from '../../adapters/catalogue';
import { episodeLabelOf, episodeNumberOf } from '../../adapters/common';
import type { HistoryEntry } from '../../library';

export interface StationModel {
  /** "Ep 12 · Skor 8.5 · Action, Drama"; empty while nothing is known. */
  facts: string;
  /** "Ep 7 baru" when a newer episode than the one last watched is out. */
  newBadge: string | null;
  /** "Ditonton Ep 5" for an anime being watched without a newer episode. */
  watchedLabel: string | null;
  watching: boolean;
  /** The newest episode came out on this day. */
  outToday: boolean;
}

export function stationModel(
  detail: AnimeDetail | undefined,
  watching: HistoryEntry | undefined,
  today: string,
): StationModel {
  const newest = detail?.episodes[0];
  const newestNumber = newest ? episodeNumberOf(newest.title) : undefined;
  const watchedNumber = watching ? episodeNumberOf(watching.episodeTitle) : undefined;
  const isNew = newestNumber !== undefined && watchedNumber !== undefined && newestNumber > watchedNumber;
  const facts = [
    newest ? `Ep ${episodeLabelOf(newest.title)}` : '',
    detail?.score ? `Skor ${detail.score}` : '',
    (detail?.genres ?? [])
      .slice(0, 2)
      .map((genre) => genre.title)
      .join(', '),
  ].filter((fact) => fact !== '');
  return {
    facts: facts.join(' · '),
    newBadge: isNew ? `Ep ${newestNumber} baru` : null,
    watchedLabel: watching && !isNew ? `Ditonton Ep ${episodeLabelOf(watching.episodeTitle)}` : null,
    watching: watching !== undefined,
    outToday: detail?.newestEpisodeDate === today,
  };
}
