import { describe, expect, it } from 'vitest';
import { animeKeys, mangaKeys, oploverzKeys } from '.';

describe('cache keys', () => {
  it('puts every anime entry under the one anime root', () => {
    const keys = [
      animeKeys.home(),
      animeKeys.schedule(),
      animeKeys.list('ongoing', 2),
      animeKeys.search('frieren'),
      animeKeys.genres(),
      animeKeys.genrePage('action', 1),
      animeKeys.detail('frieren'),
      animeKeys.related('frieren'),
      animeKeys.episode('frieren-episode-1'),
      animeKeys.stream('{"id":1}'),
    ];
    for (const key of keys) expect(key.slice(0, 1)).toEqual(animeKeys.all());
    expect(mangaKeys.search('frieren')).not.toEqual(animeKeys.search('frieren'));
  });

  it('keeps a fallback lookup apart from a movie or its streams, whatever the title', () => {
    const others = [oploverzKeys.movie('5'), oploverzKeys.streams('5'), oploverzKeys.movie('fallback')];
    for (const title of ['movie', 'streams', 'fallback']) {
      const fallback = oploverzKeys.fallback(title, 5);
      for (const other of others) expect(fallback.slice(0, other.length)).not.toEqual(other);
    }
  });
});
