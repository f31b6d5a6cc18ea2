import { skipToken } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { animeDetailQuery, episodeQuery, mangaChapterQuery, mangaDetailQuery } from '.';
import { bySiteOfId } from './site-of-id';

describe('bySiteOfId', () => {
  const table = { first: 'first site', second: 'second site' };

  it.each([
    ['a bare id', 'one-piece-indonesia', 'first site'],
    ['an id naming the second site', 'second:one-piece', 'second site'],
    ['an id naming the bare site, which takes it whole', 'first:one-piece', 'first site'],
    ['a name without its colon', 'second-one-piece', 'first site'],
    ['an id naming an unknown site', 'third:one-piece', 'first site'],
    ['an empty id', '', 'first site'],
  ])('gives %s to its site', (_case, id, site) => {
    expect(bySiteOfId(table, 'first', id)).toBe(site);
  });
});

describe('queries chosen by id', () => {
  it('keep the keys bare ids had, so kept results and library ids still meet', () => {
    expect([
      animeDetailQuery('rezero-s3-sub-indo').queryKey,
      episodeQuery('rzero-s3-episode-15-sub-indo').queryKey,
      mangaDetailQuery('one-piece-indonesia').queryKey,
      mangaChapterQuery('one-piece-chapter-1133').queryKey,
    ]).toEqual([
      ['anime', 'detail', 'rezero-s3-sub-indo'],
      ['anime', 'episode', 'rzero-s3-episode-15-sub-indo'],
      ['manga', 'detail', 'one-piece-indonesia'],
      ['manga', 'chapter', 'one-piece-chapter-1133'],
    ]);
  });

  it('wait while the id is absent', () => {
    expect([animeDetailQuery(null).queryFn, mangaDetailQuery(undefined).queryFn]).toEqual([skipToken, skipToken]);
  });
});
