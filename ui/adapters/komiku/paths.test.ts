import { expect, it } from 'vitest';
import { mangaListPath } from './paths';

it.each([
  ['latest', 1, '/manga/'],
  ['latest', 3, '/manga/page/3/'],
  ['popular', 1, '/other/rekomendasi/'],
  ['popular', 2, '/other/rekomendasi/page/2/'],
  ['manhwa', 1, '/manga/?orderby=&category_name=manhwa&genre=&genre2=&status='],
  ['manhua', 2, '/manga/page/2/?orderby=&category_name=manhua&genre=&genre2=&status='],
])('mangaListPath(%s, %s) is %s', (category, page, path) => {
  expect(mangaListPath(category, page)).toBe(path);
});
