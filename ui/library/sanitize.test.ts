import { describe, expect, it } from 'vitest';
import { sanitizeLibrary } from './sanitize';
import { emptyLibrary } from './types';

const history = {
  animeId: 'one-piece',
  animeTitle: 'One Piece',
  episodeId: 'op-1',
  episodeTitle: 'Ep 1',
  watchedAt: 5,
};
const favorite = { animeId: 'one-piece', title: 'One Piece', addedAt: 7 };
const reading = { mangaId: 'm', title: 'M', chapterId: 'm-1', chapterTitle: 'Ch 1', readAt: 3, page: 4 };

function withFields(fields: Record<string, unknown>) {
  return sanitizeLibrary({ version: 1, ...fields });
}

describe('sanitizeLibrary', () => {
  it.each([
    ['nothing stored', null],
    ['a list', []],
    ['a number', 1],
    ['version as text', { version: '1', history: [history] }],
    ['version 2', { version: 2, history: [history] }],
    ['version only inherited', Object.create({ version: 1 }) as unknown],
  ])('rejects %s', (_, value) => {
    expect(sanitizeLibrary(value)).toBeNull();
  });

  it('reads a bare version-1 object as the empty record, lists of the wrong type included', () => {
    expect(withFields({})).toEqual(emptyLibrary());
    expect(withFields({ history: {}, favorites: 'x', progress: [], reading: null, readChapterIds: 7 })).toEqual(
      emptyLibrary(),
    );
  });

  it.each([
    [0, null],
    [-1, null],
    [720.5, null],
    ['720', null],
    [720, 720],
  ])('preferredQuality %j loads as %j', (stored, loaded) => {
    expect(withFields({ preferredQuality: stored })?.preferredQuality).toBe(loaded);
  });

  it.each([
    [
      { position: -5, duration: 100, updatedAt: 1 },
      { position: 0, duration: 100, updatedAt: 1 },
    ],
    [
      { position: 150, duration: 100, updatedAt: 1 },
      { position: 100, duration: 100, updatedAt: 1 },
    ],
    [{ position: 5, duration: 0, updatedAt: 1 }, undefined],
    [{ position: '5', duration: 100, updatedAt: 1 }, undefined],
    [{ position: 5, duration: 100 }, undefined],
    ['5', undefined],
  ])('progress %j loads as %j', (stored, loaded) => {
    expect(withFields({ progress: { ep: stored } })?.progress['ep']).toEqual(loaded);
  });

  it('keeps hostile progress ids as plain keys without touching any prototype', () => {
    const entry = { position: 1, duration: 2, updatedAt: 3 };
    const stored = JSON.parse(`{"version":1,"progress":{"__proto__":${JSON.stringify(entry)},"constructor":5}}`);
    const library = sanitizeLibrary(stored);
    expect(library?.progress['__proto__']).toEqual(entry);
    expect(library?.progress['constructor']).toBeUndefined();
    expect(library?.progress['toString']).toBeUndefined();
    expect(Object.keys(library?.progress ?? {})).toEqual(['__proto__']);
  });

  it('rebuilds history entries with exactly their fields and drops the invalid ones', () => {
    const library = withFields({
      history: [
        { ...history, extra: 1, posterUrl: '' },
        { ...history, episodeTitle: undefined, posterUrl: 'https://p/1.jpg' },
        { ...history, animeTitle: '' },
        { ...history, watchedAt: '5' },
        { ...history, watchedAt: null },
        null,
        'one-piece',
        [history],
      ],
    });
    expect(library?.history).toEqual([
      { ...history, posterUrl: null },
      { ...history, episodeTitle: 'op-1', posterUrl: 'https://p/1.jpg' },
    ]);
    expect(Object.keys(library?.history[0] ?? {})).toEqual([
      'animeId',
      'animeTitle',
      'posterUrl',
      'episodeId',
      'episodeTitle',
      'watchedAt',
    ]);
  });

  it('keeps repeated history entries of one anime but loads repeated marks once, at their first place', () => {
    const library = withFields({
      history: [history, { ...history, watchedAt: 9 }],
      watchedEpisodeIds: ['b', 'a', 'b', '', 3, 'a', 'c'],
      readChapterIds: ['x', 'x'],
    });
    expect(library?.history).toHaveLength(2);
    expect(library?.watchedEpisodeIds).toEqual(['b', 'a', 'c']);
    expect(library?.readChapterIds).toEqual(['x']);
  });

  it.each([
    [{ seenEpisodeCount: -1, notifiedEpisodeCount: 1.5 }, null, null],
    [{ seenEpisodeCount: '3', notifiedEpisodeCount: true }, null, null],
    [{ seenEpisodeCount: 0, notifiedEpisodeCount: 12 }, 0, 12],
  ])('favourite counts %j load as %j and %j', (counts, seen, notified) => {
    const [loaded] = withFields({ favorites: [{ ...favorite, ...counts }] })?.favorites ?? [];
    expect(loaded).toEqual({ ...favorite, posterUrl: null, seenEpisodeCount: seen, notifiedEpisodeCount: notified });
  });

  it.each([
    [2.5, 0],
    [-1, 0],
    ['2', 0],
    [4, 4],
  ])('reading page %j loads as %j', (page, loaded) => {
    expect(withFields({ reading: [{ ...reading, page }] })?.reading[0]?.page).toBe(loaded);
  });

  it('gives a reading entry without chapter title its chapter id and drops one without readAt', () => {
    const library = withFields({
      reading: [
        { ...reading, chapterTitle: '' },
        { ...reading, readAt: undefined },
      ],
    });
    expect(library?.reading).toEqual([{ ...reading, chapterTitle: 'm-1', posterUrl: null }]);
  });

  it('drops manga favourites without a title and clears bad counts', () => {
    const library = withFields({
      mangaFavorites: [
        { mangaId: 'm', title: 'M', addedAt: 1, seenChapterCount: 2, notifiedChapterCount: -3 },
        { mangaId: 'n', addedAt: 1 },
      ],
    });
    expect(library?.mangaFavorites).toEqual([
      { mangaId: 'm', title: 'M', posterUrl: null, addedAt: 1, seenChapterCount: 2, notifiedChapterCount: null },
    ]);
  });

  it('survives a value built to trip a careless reader', () => {
    const hostile = JSON.parse(
      '{"version":1,"constructor":{"prototype":{"polluted":true}},"history":[{"__proto__":{"animeId":"x","animeTitle":"x","episodeId":"x","watchedAt":1}}],' +
        '"favorites":[{"animeId":"a","title":"A","addedAt":1e999}],"watchedEpisodeIds":[[["deep"]],{"a":1}]}',
    );
    expect(sanitizeLibrary(hostile)).toEqual(emptyLibrary());
    expect(({} as Record<string, unknown>)['polluted']).toBeUndefined();
  });
});
