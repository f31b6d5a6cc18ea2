import { describe, expect, it } from 'vitest';
import { emptyLibrary, type ReadingEntry } from '../../library/types';
import { mangaActions } from './mangaActions';

const chapter = (number: number) => ({ id: `m-chapter-${number}`, title: `Chapter ${number}`, date: null });
// Newest first, as the site lists them.
const three = [chapter(3), chapter(2), chapter(1)];
const reading = (chapterId: string, chapterTitle: string): ReadingEntry => ({
  mangaId: 'm',
  title: 'M',
  posterUrl: null,
  chapterId,
  chapterTitle,
  readAt: 1,
  page: 0,
});

describe('mangaActions', () => {
  it.each([
    [
      'never read: start at the oldest, offer the newest',
      three,
      [],
      ['Mulai baca', 'm-chapter-1'],
      ['Terbaru: Ch 3', 'm-chapter-3'],
    ],
    ['never read, one chapter: no second button', [chapter(1)], [], ['Mulai baca', 'm-chapter-1'], null],
    [
      'reading the newest: continue alone',
      three,
      [reading('m-chapter-3', 'Chapter 3')],
      ['Lanjut Ch 3', 'm-chapter-3'],
      null,
    ],
    [
      'reading an older one: continue there, and the newest',
      three,
      [reading('m-chapter-2', 'Chapter 2')],
      ['Lanjut Ch 2', 'm-chapter-2'],
      ['Terbaru: Ch 3', 'm-chapter-3'],
    ],
    [
      'reading a chapter no longer listed still continues',
      three,
      [reading('m-chapter-0', 'Prolog')],
      ['Lanjut Ch Prolog', 'm-chapter-0'],
      ['Terbaru: Ch 3', 'm-chapter-3'],
    ],
    ['no chapters: nothing to read', [], [], null, null],
  ])('%s', (_case, chapters, entries, continueWith, newest) => {
    // Another manga's entry on the same chapter id must not count for this one.
    const elsewhere = { ...reading('m-chapter-1', 'Chapter 1'), mangaId: 'other' };
    const library = { ...emptyLibrary(), reading: [elsewhere, ...entries] };
    const actions = mangaActions('m', chapters, library);
    const pair = (action: { label: string; chapterId: string } | null) =>
      action ? [action.label, action.chapterId] : null;
    expect([pair(actions.continueWith), pair(actions.newest)]).toEqual([continueWith, newest]);
  });
});
