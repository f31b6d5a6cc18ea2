import type { ChapterEntry } from '../../adapters/catalogue';
import type { Library } from '../../library';
import { chapterLabelOf } from '../../adapters/common';

export interface ChapterAction {
  label: string;
  chapterId: string;
}

export interface MangaActions {
  /** Where reading goes on: the chapter last opened, else the first chapter. */
  continueWith: ChapterAction | null;
  /** The newest chapter, unless continuing already leads there. */
  newest: ChapterAction | null;
}

/** The detail page's reading buttons; the chapter list is newest first. */
export function mangaActions(mangaId: string, chapters: readonly ChapterEntry[], library: Library): MangaActions {
  const entry = library.reading.find((reading) => reading.mangaId === mangaId);
  const first = chapters.at(-1);
  let continueWith: ChapterAction | null = null;
  if (entry) continueWith = { label: `Lanjut Ch ${chapterLabelOf(entry.chapterTitle)}`, chapterId: entry.chapterId };
  else if (first) continueWith = { label: 'Mulai baca', chapterId: first.id };
  const latest = chapters[0];
  const newest =
    latest && latest.id !== continueWith?.chapterId
      ? { label: `Terbaru: Ch ${chapterLabelOf(latest.title)}`, chapterId: latest.id }
      : null;
  return { continueWith, newest };
}

/** How many of the listed chapters are marked read. */
export function readCount(chapters: readonly ChapterEntry[], readIds: ReadonlySet<string>): number {
  return chapters.filter((chapter) => readIds.has(chapter.id)).length;
}
