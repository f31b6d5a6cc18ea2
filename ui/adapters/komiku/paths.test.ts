import { expect, it } from 'vitest';
import { mangaListPath, mangaSearchPath } from './paths';

it.each([
  ['latest', 1, '/manga/'],
  ['latest', 3, '/manga/page/3/'],
  ['popular', 1, '/other/rekomendasi/'],
  ['popular', 2, '/other/rekomendasi/page/2/'],
  ['manhwa', 1, '/manga/?tipe=manhwa'],
  ['manhua', 2, '/manga/page/2/?tipe=manhua'],
])('mangaListPath(%s, %s) is %s', (category, page, path) => {
  expect(mangaListPath(category, page)).toBe(path);
});

it('percent-encodes the search text', () => {
  expect(mangaSearchPath('one piece & co/2')).toBe('/?s=one%20piece%20%26%20co%2F2');
});
