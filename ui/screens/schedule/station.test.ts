import { describe, expect, it } from 'vitest';
import type { AnimeDetail } from '../../adapters/catalogue';
import type { HistoryEntry } from '../../library';
import { stationModel } from './station';

const detail = (fields: Partial<AnimeDetail>): AnimeDetail => ({
  id: 'x',
  title: 'X',
  japaneseTitle: null,
  posterUrl: null,
  score: '8.5',
  type: null,
  status: null,
  totalEpisodes: null,
  duration: null,
  aired: null,
  studios: null,
  genres: [
    { id: 'action', title: 'Action' },
    { id: 'drama', title: 'Drama' },
    { id: 'fantasy', title: 'Fantasy' },
  ],
  synopsis: [],
  episodes: [
    { id: 'x-7', title: 'Episode 7' },
    { id: 'x-6', title: 'Episode 6' },
  ],
  newestEpisodeDate: '2026-12-16',
  ...fields,
});

const watching = (episodeTitle: string): HistoryEntry => ({
  animeId: 'x',
  animeTitle: 'X',
  posterUrl: null,
  episodeId: 'x-e',
  episodeTitle,
  watchedAt: 0,
});

describe('stationModel', () => {
  it('badges a newer episode than the one last watched', () => {
    expect(stationModel(detail({}), watching('Episode 5'), '2026-12-16')).toEqual({
      facts: 'Ep 7 · Skor 8.5 · Action, Drama',
      newBadge: 'Ep 7 baru',
      watchedLabel: null,
      watching: true,
      outToday: true,
    });
  });

  it('names the watched episode when it is the newest, and marks nothing without a history entry', () => {
    expect(stationModel(detail({}), watching('Episode 7'), '2026-12-17')).toMatchObject({
      newBadge: null,
      watchedLabel: 'Ditonton Ep 7',
      outToday: false,
    });
    expect(stationModel(detail({}), undefined, '2026-12-16')).toMatchObject({
      newBadge: null,
      watchedLabel: null,
      watching: false,
    });
  });

  it('leaves out unknown facts and needs both numbers for a badge', () => {
    const bare = detail({ score: null, genres: [], episodes: [{ id: 'x-sp', title: 'Special' }] });
    expect(stationModel(bare, watching('Episode 5'), '')).toMatchObject({
      facts: 'Ep Special',
      newBadge: null,
      watchedLabel: 'Ditonton Ep 5',
    });
    expect(stationModel(undefined, undefined, '2026-12-16')).toMatchObject({ facts: '', outToday: false });
  });
});
