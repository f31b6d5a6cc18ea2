import { describe, expect, it } from 'vitest';
import type { MovieInfo } from '../../adapters/catalogue';
import { movieFacts, selectedStream, shownGenres, studioLine } from './movieRules';

const info: MovieInfo[] = [
  { label: 'Status', value: 'Completed' },
  { label: 'Studio', value: 'CoMix Wave Films' },
  { label: 'Duration', value: '1 hr. 46 min.' },
  { label: 'Type', value: 'Movie' },
  { label: 'Type', value: 'TV' },
];

describe('movie facts', () => {
  it('reads type, airing state and length in order, the first value of each label', () => {
    expect(movieFacts(info)).toBe('Movie · Tamat · 1 jam 46 mnt');
  });

  it('leaves out what the page does not give', () => {
    expect(movieFacts([{ label: 'Duration', value: '24 min. per ep.' }])).toBe('24 mnt');
    expect(movieFacts([])).toBe('');
    expect(studioLine(info)).toBe('CoMix Wave Films');
    expect(studioLine([...info, { label: 'Season', value: 'Summer 2016' }])).toBe('CoMix Wave Films · Summer 2016');
  });
});

describe('shownGenres', () => {
  const genres = [
    { id: 'romance', title: 'Romance' },
    { id: 'supernatural', title: 'Supernatural' },
    { id: 'tokusatsu-movie', title: 'Tokusatsu' },
  ];

  it('shows every genre until the anime source list arrives, then only those it knows', () => {
    expect(shownGenres(genres, undefined)).toEqual(genres);
    expect(
      shownGenres(genres, [
        { id: 'romance', title: 'Romance' },
        { id: 'supernatural', title: 'Supernatural' },
      ]),
    ).toEqual(genres.slice(0, 2));
  });
});

describe('selectedStream', () => {
  it('takes the first stream when the index is beyond the list', () => {
    const streams = ['a', 'b'].map((host) => ({
      embedUrl: `https://${host}.example/e`,
      quality: '',
      source: { kind: 'embed' as const, url: `https://${host}.example/e` },
    }));
    expect(selectedStream(streams, 1)).toBe(streams[1]);
    expect(selectedStream(streams, 5)).toBe(streams[0]);
  });
});
