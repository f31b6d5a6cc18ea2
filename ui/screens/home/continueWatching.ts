import type { HistoryEntry, ProgressEntry } from '../../library';
import { episodeNumberOf } from '../../adapters/common';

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
