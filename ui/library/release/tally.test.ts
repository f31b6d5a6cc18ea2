import { describe, expect, it } from 'vitest';
import { emptyLibrary } from '../types';
import { announcementKey, announcementsOf } from './announcements';
import { firstCountsKey, tallyReleases } from './tally';

describe('tallyReleases', () => {
  it('counts growth beyond the seen count, notes first counts and ignores shrinking or missing details', () => {
    const tally = tallyReleases(
      [
        { id: 'grew', seen: 10 },
        { id: 'new', seen: null },
        { id: 'shrank', seen: 10 },
        { id: 'same', seen: 4 },
        { id: 'no-details', seen: 1 },
      ],
      new Map([
        ['grew', 12],
        ['new', 7],
        ['shrank', 8],
        ['same', 4],
      ]),
    );
    expect([...tally.newCounts]).toEqual([['grew', 2]]);
    expect(firstCountsKey(tally.firstCounts)).toBe('new:7');
  });
});

describe('announcements', () => {
  const favorite = { title: 'T', posterUrl: null, addedAt: 1 };
  it('announces a total above the notified one, null counting as 0, and keys anime before manga', () => {
    const library = {
      ...emptyLibrary(),
      favorites: [
        { ...favorite, animeId: 'a', seenEpisodeCount: 10, notifiedEpisodeCount: null },
        { ...favorite, animeId: 'done', seenEpisodeCount: 10, notifiedEpisodeCount: 12 },
        { ...favorite, animeId: 'unseen', seenEpisodeCount: null, notifiedEpisodeCount: null },
        { ...favorite, animeId: 'quiet', seenEpisodeCount: 3, notifiedEpisodeCount: null },
      ],
      mangaFavorites: [{ ...favorite, mangaId: 'm', seenChapterCount: 0, notifiedChapterCount: 0 }],
    };
    const anime = announcementsOf(
      library,
      'anime',
      new Map([
        ['a', 2],
        ['done', 2],
        ['unseen', 5],
      ]),
    );
    const manga = announcementsOf(library, 'manga', new Map([['m', 1]]));
    expect(anime).toEqual([{ id: 'a', title: 'T', newCount: 2, total: 12 }]);
    expect(announcementKey(anime, manga)).toBe('a:12,manga:m:1');
    expect(announcementKey([], [])).toBe('');
  });
});
