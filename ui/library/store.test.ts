import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { KEPT_CATALOGUE_KEY } from '../source/kept-catalogue';
import { toggleFavorite } from './anime';
import {
  commitLibrary,
  exportLibraryText,
  getLibrary,
  importLibrary,
  isLibraryUnsaved,
  loadLibrary,
  subscribeLibrary,
} from './store';
import { emptyLibrary, type Library } from './types';

const KEY = 'nontaru:library';
const favorite = {
  animeId: 'a',
  title: 'A',
  posterUrl: null,
  addedAt: 1,
  seenEpisodeCount: 3,
  notifiedEpisodeCount: null,
};
const withFavorite: Library = { ...emptyLibrary(), favorites: [favorite] };

beforeEach(() => {
  localStorage.clear();
  loadLibrary();
});

const stops: (() => void)[] = [];
afterEach(() => {
  stops.splice(0).forEach((stop) => stop());
});

function listen(listener: () => void) {
  stops.push(subscribeLibrary(listener));
}

function storageRefuses() {
  return vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('full', 'QuotaExceededError');
  });
}

describe('loadLibrary', () => {
  it.each([
    ['absent', null],
    ['null', 'null'],
    ['an empty list', '[]'],
    ['version as text', '{"version":"1"}'],
    ['not JSON', '{"version":1'],
  ])('starts empty when the stored value is %s and leaves the text alone', (_, text) => {
    if (text !== null) localStorage.setItem(KEY, text);
    loadLibrary();
    expect(getLibrary()).toEqual(emptyLibrary());
    expect(localStorage.getItem(KEY)).toBe(text);
  });

  it('loads a stored record', () => {
    localStorage.setItem(KEY, JSON.stringify(withFavorite));
    loadLibrary();
    expect(getLibrary()).toEqual(withFavorite);
  });
});

describe('commitLibrary', () => {
  it('stores the whole record as compact JSON and calls every listener in order', () => {
    const calls: string[] = [];
    const stopFirst = subscribeLibrary(() => calls.push(`first:${getLibrary().favorites.length}`));
    listen(() => calls.push('second'));
    commitLibrary(withFavorite);
    stopFirst();
    commitLibrary(emptyLibrary());
    expect(calls).toEqual(['first:1', 'second', 'second']);
    // One line, the fields in the record's order.
    expect(localStorage.getItem(KEY)).toBe(
      '{"version":1,"history":[],"favorites":[],"watchedEpisodeIds":[],"progress":{},"preferredQuality":null,' +
        '"reading":[],"readChapterIds":[],"mangaFavorites":[]}',
    );
  });

  it('keeps a change that storage refused on screen and says it is unsaved until a later write succeeds', () => {
    localStorage.setItem(KEY, JSON.stringify(emptyLibrary()));
    const listener = vi.fn();
    listen(listener);
    const refusing = storageRefuses();
    toggleFavorite('a', 'A', null, 3, null);
    expect(getLibrary().favorites).toHaveLength(1);
    expect(listener).toHaveBeenCalledTimes(1);
    expect(isLibraryUnsaved()).toBe(true);
    refusing.mockRestore();
    toggleFavorite('b', 'B', null, 1, null);
    expect(isLibraryUnsaved()).toBe(false);
    expect(
      JSON.parse(localStorage.getItem(KEY) ?? '').favorites.map((f: Library['favorites'][number]) => f.animeId),
    ).toEqual(['b', 'a']);
  });
});

describe('the kept catalogue next to the library', () => {
  it('gives way when local storage is too full for the library', () => {
    // Local storage holds about five million characters; the kept catalogue takes nearly all of them.
    localStorage.setItem(KEPT_CATALOGUE_KEY, 'x'.repeat(4_900_000));
    const large: Library = {
      ...emptyLibrary(),
      favorites: Array.from({ length: 2000 }, (_, index) => ({ ...favorite, animeId: `anime-${index}` })),
    };
    commitLibrary(large);
    expect(isLibraryUnsaved()).toBe(false);
    expect(JSON.parse(localStorage.getItem(KEY) ?? '')).toEqual(large);
    expect(localStorage.getItem(KEPT_CATALOGUE_KEY)).toBeNull();
  });

  it('stays when the library fits beside it', () => {
    localStorage.setItem(KEPT_CATALOGUE_KEY, '{}');
    commitLibrary(withFavorite);
    expect(localStorage.getItem(KEPT_CATALOGUE_KEY)).toBe('{}');
  });
});

describe('exportLibraryText', () => {
  it('is the current record indented by two spaces', () => {
    commitLibrary(withFavorite);
    expect(exportLibraryText()).toBe(`{
  "version": 1,
  "history": [],
  "favorites": [
    {
      "animeId": "a",
      "title": "A",
      "posterUrl": null,
      "addedAt": 1,
      "seenEpisodeCount": 3,
      "notifiedEpisodeCount": null
    }
  ],
  "watchedEpisodeIds": [],
  "progress": {},
  "preferredQuality": null,
  "reading": [],
  "readChapterIds": [],
  "mangaFavorites": []
}`);
  });
});

describe('importLibrary', () => {
  it('commits the merge of the current record and the imported one', () => {
    commitLibrary(withFavorite);
    const listener = vi.fn();
    listen(listener);
    importLibrary({ ...emptyLibrary(), favorites: [{ ...favorite, animeId: 'b', addedAt: 2 }], preferredQuality: 480 });
    expect(getLibrary().favorites.map((f) => f.animeId)).toEqual(['b', 'a']);
    expect(getLibrary().preferredQuality).toBe(480);
    expect(JSON.parse(localStorage.getItem(KEY) ?? '')).toEqual(getLibrary());
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('clears the unsaved flag once a merge is stored after a refused commit', () => {
    const refusing = storageRefuses();
    commitLibrary(withFavorite);
    refusing.mockRestore();
    importLibrary({ ...emptyLibrary(), favorites: [{ ...favorite, animeId: 'b', addedAt: 2 }] });
    expect(isLibraryUnsaved()).toBe(false);
    expect(JSON.parse(localStorage.getItem(KEY) ?? '')).toEqual(getLibrary());
  });

  it('refuses a merge that storage cannot hold and leaves the library as it was', () => {
    commitLibrary(withFavorite);
    const before = getLibrary();
    const listener = vi.fn();
    listen(listener);
    storageRefuses();
    expect(() => importLibrary({ ...emptyLibrary(), favorites: [{ ...favorite, animeId: 'b' }] })).toThrow(
      'Penyimpanan perangkat penuh, jadi backup ini tidak bisa digabung.',
    );
    expect(getLibrary()).toBe(before);
    expect(listener).not.toHaveBeenCalled();
    expect(isLibraryUnsaved()).toBe(false);
  });
});
