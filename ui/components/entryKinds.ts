import {
  readPath,
  watchPath,
  chapterLabelOf,
  chapterNumberOf,
  episodeLabelOf,
  episodeNumberOf,
} from '../adapters/common';
import { markChaptersRead, markEpisodesWatched } from '../library';

export interface EntryKind {
  unit: string;
  done: string;
  href: (id: string) => string;
  numberOf: (title: string) => number | undefined;
  labelOf: (title: string) => string;
  mark: (ids: string[], flag: boolean) => void;
}

export type EntryKindName = 'episode' | 'chapter';

export const ENTRY_KINDS: Readonly<Record<EntryKindName, EntryKind>> = {
  episode: {
    unit: 'episode',
    done: 'ditonton',
    href: watchPath,
    numberOf: episodeNumberOf,
    labelOf: episodeLabelOf,
    mark: markEpisodesWatched,
  },
  chapter: {
    unit: 'chapter',
    done: 'dibaca',
    href: readPath,
    numberOf: chapterNumberOf,
    labelOf: chapterLabelOf,
    mark: markChaptersRead,
  },
};
