import type { HistoryEntry, ProgressEntry } from '../../library';
import { episodeLabelOf, episodeNumberOf, movieSlugOf } from '../../adapters/common';

export interface EpisodeLink {
  id: string;
  title: string;
}

export interface ContinueCardModel {
  episodeNumber: number | undefined;
  nextEpisode: EpisodeLink | null;
  nextIsNew: boolean;
  finished: boolean;
  /** Whole minutes left, when progress is saved and some time is left. */
  minutesLeft: number | null;
}

/** Close enough to the end that the next episode is the one to offer. */
const FINISHED_WITHIN_S = 90;

export function continueCardModel(
  entry: HistoryEntry,
  progress: ProgressEntry | undefined,
  episodes: readonly EpisodeLink[] | undefined,
  watchedIds: ReadonlySet<string>,
): ContinueCardModel {
  const episodeNumber = episodeNumberOf(entry.episodeTitle);
  const nextEpisode =
    episodeNumber === undefined || !episodes
      ? null
      : (episodes.find((episode) => episodeNumberOf(episode.title) === episodeNumber + 1) ?? null);
  const left = progress ? progress.duration - progress.position : null;
  const minutes = left === null ? 0 : Math.ceil(left / 60);
  return {
    episodeNumber,
    nextEpisode,
    nextIsNew: nextEpisode !== null && !watchedIds.has(nextEpisode.id),
    finished: nextEpisode !== null && left !== null && left < FINISHED_WITHIN_S,
    minutesLeft: minutes > 0 ? minutes : null,
  };
}

export interface ContinueAction {
  episodeId: string;
  /** Follows the play icon, hence the leading space. */
  label: string;
}

/**
 * The card's button: the next episode once this one is finished, else this one again. A movie's
 * one "episode" is titled "Movie", which reads badly after "Ep".
 */
export function continueAction(entry: HistoryEntry, model: ContinueCardModel): ContinueAction {
  if (model.finished && model.nextEpisode && model.episodeNumber !== undefined) {
    return { episodeId: model.nextEpisode.id, label: ` Tonton Ep ${model.episodeNumber + 1}` };
  }
  if (movieSlugOf(entry.animeId) !== null) return { episodeId: entry.episodeId, label: ' Lanjut nonton' };
  return { episodeId: entry.episodeId, label: ` Lanjut Ep ${episodeLabelOf(entry.episodeTitle)}` };
}
