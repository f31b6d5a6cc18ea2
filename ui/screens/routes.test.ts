import { matchRoutes } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import * as paths from '../adapters/common/paths';
import { PAGE_ROUTES, paramOf, prefixOf, type PageRoute } from './routes';

/** The table's route an address reaches, and the value of its parameter, as the router decodes it. */
function reached(address: string): { path: string; value: string | null } | null {
  const routes = PAGE_ROUTES.map((route) => ({ path: `/${route.path}`, route }));
  const match = matchRoutes(routes, address)?.at(-1);
  if (!match) return null;
  const param = paramOf(match.route.route);
  return { path: match.route.route.path, value: param === null ? null : (match.params[param] ?? null) };
}

const ODD_IDS = ['one-piece', 'fate/zero', '100%-sub-indo', 'yume∞mita-sub-indo', 'what?', 'c#', 'a b'];

describe('the link builders and the route table', () => {
  it.each<[string, string, string, string | null]>([
    ...ODD_IDS.map((id): [string, string, string, string | null] => [
      'pagePath',
      paths.pagePath(id),
      'anime/:animeId',
      id,
    ]),
    ...ODD_IDS.map((id): [string, string, string, string | null] => [
      'watchPath',
      paths.watchPath(id),
      'watch/:episodeId',
      id,
    ]),
    ['pagePath', paths.pagePath('oploverz:kimi-no-na-wa'), 'movie/:slug', 'kimi-no-na-wa'],
    ['watchPath', paths.watchPath('oploverz:suzume'), 'movie/:slug', 'suzume'],
    ['moviePath', paths.moviePath('kimi no/na wa'), 'movie/:slug', 'kimi no/na wa'],
    ['genrePath', paths.genrePath('slice of life'), 'genres/:genreId', 'slice of life'],
    ['mangaPath', paths.mangaPath('a/b%c'), 'manga/:mangaId', 'a/b%c'],
    ['readPath', paths.readPath('one-piece-chapter-10.5'), 'read/:chapterId', 'one-piece-chapter-10.5'],
    ['historyPath', paths.historyPath('komik'), 'history', null],
    ['favoritesPath', paths.favoritesPath('komik'), 'favorites', null],
  ])('%s: %s reaches %s with its value back', (_builder, address, path, value) => {
    expect(reached(address)).toEqual({ path, value });
  });

  it('has a case above for every builder', () => {
    const builders = Object.keys(paths).filter((name) => name.endsWith('Path'));
    expect(builders.sort()).toEqual(
      [
        'favoritesPath',
        'genrePath',
        'historyPath',
        'mangaPath',
        'moviePath',
        'pagePath',
        'readPath',
        'watchPath',
      ].sort(),
    );
  });

  it.each(PAGE_ROUTES.map((route): [string, PageRoute] => [route.path || '(index)', route]))(
    'the page %s is reached by its own link',
    (_name, route) => {
      const value = paramOf(route) === null ? null : 'fate/zero';
      const address = route.link ? route.link(value ?? '') : prefixOf(route);
      expect(reached(address)).toEqual({ path: route.path, value });
    },
  );
});
