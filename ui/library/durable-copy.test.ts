import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installHostBackend, type LibraryCopy } from '../host';
import { scriptedBackend } from '../host/testing';
import { toggleFavorite } from './anime';
import { copyWriter, readStamped, stampedText } from './durable-copy';
import { getLibrary, isLibraryUnsaved, loadLibrary } from './store';
import { emptyLibrary, type Library } from './types';

const favorite = (animeId: string) => ({
  animeId,
  title: animeId.toUpperCase(),
  posterUrl: null,
  addedAt: 1,
  seenEpisodeCount: null,
  notifiedEpisodeCount: null,
});
const withFavorites = (...ids: string[]): Library => ({ ...emptyLibrary(), favorites: ids.map(favorite) });

/** A host copy on a disk that can be made to refuse writes, and whose reads answer when told. */
function hostCopy(initial: string | null) {
  const state = { text: initial, writes: [] as string[], refuse: false, answerRead: () => {} };
  const copy: LibraryCopy = {
    keep: async (text) => {
      await Promise.resolve();
      if (state.refuse) throw new Error('No space left on device');
      state.text = text;
      state.writes.push(text);
    },
    read: () => new Promise((answer) => (state.answerRead = () => answer(state.text))),
  };
  installHostBackend(scriptedBackend({ libraryCopy: copy }));
  return state;
}

const settle = () => new Promise((done) => setTimeout(done, 0));

describe('readStamped', () => {
  it.each([
    ['no copy', null],
    ['not JSON', '{"savedAt":1'],
    ['no time', JSON.stringify({ library: emptyLibrary() })],
    ['a time as text', JSON.stringify({ savedAt: '5', library: emptyLibrary() })],
    ['no record', JSON.stringify({ savedAt: 5 })],
    ['an inherited record', '{"savedAt":5,"__proto__":{"library":{"version":1}}}'],
  ])('reads nothing from %s', (_, text) => {
    expect(readStamped(text)).toBeNull();
  });

  it('reads back what was stamped', () => {
    const stamped = { savedAt: 42, library: withFavorites('a') };
    expect(readStamped(stampedText(stamped))).toEqual(stamped);
  });
});

describe('copyWriter', () => {
  it('writes one text at a time, skips those replaced while waiting and reports the newest outcome', async () => {
    const written: string[] = [];
    const outcomes: boolean[] = [];
    let fail = false;
    const write = copyWriter(
      async (text) => {
        await Promise.resolve();
        if (fail) throw new Error('full');
        written.push(text);
      },
      (kept) => outcomes.push(kept),
    );
    for (const text of ['1', '2', '3', '4']) write(text);
    await settle();
    expect(written).toEqual(['1', '4']);
    expect(outcomes).toEqual([true]);
    fail = true;
    write('5');
    await settle();
    expect(outcomes).toEqual([true, false]);
  });
});

describe('the library with a host copy', () => {
  beforeEach(() => localStorage.clear());
  afterEach(() => installHostBackend(scriptedBackend({})));

  it('keeps every committed change in the copy, and a refused copy is unsaved until one is kept again', async () => {
    const disk = hostCopy(null);
    loadLibrary();
    toggleFavorite('a', 'A', null, null, null);
    await settle();
    expect(readStamped(disk.text)?.library.favorites.map((entry) => entry.animeId)).toEqual(['a']);
    expect(isLibraryUnsaved()).toBe(false);

    disk.refuse = true;
    toggleFavorite('b', 'B', null, null, null);
    await settle();
    expect(isLibraryUnsaved()).toBe(true);
    expect(getLibrary().favorites).toHaveLength(2);
    disk.refuse = false;
    toggleFavorite('c', 'C', null, null, null);
    await settle();
    expect(isLibraryUnsaved()).toBe(false);
    expect(readStamped(disk.text)?.library.favorites).toHaveLength(3);
  });

  it('takes a newer copy over what local storage kept, and writes it back there', async () => {
    localStorage.setItem('nontaru:library', JSON.stringify(withFavorites('a')));
    localStorage.setItem('nontaru:library-saved-at', '100');
    const disk = hostCopy(stampedText({ savedAt: 200, library: withFavorites('a', 'b') }));
    loadLibrary();
    expect(getLibrary().favorites).toHaveLength(1);
    disk.answerRead();
    await settle();
    expect(getLibrary()).toEqual(withFavorites('a', 'b'));
    expect(JSON.parse(localStorage.getItem('nontaru:library') ?? 'null')).toEqual(withFavorites('a', 'b'));
    expect(disk.writes).toEqual([]);
  });

  it.each([
    ['an older copy', stampedText({ savedAt: 50, library: withFavorites('old') })],
    ['no copy yet', null],
  ])('keeps the local record over %s and brings the copy up to date', async (_, text) => {
    localStorage.setItem('nontaru:library', JSON.stringify(withFavorites('a')));
    localStorage.setItem('nontaru:library-saved-at', '100');
    const disk = hostCopy(text);
    loadLibrary();
    disk.answerRead();
    await settle();
    expect(getLibrary()).toEqual(withFavorites('a'));
    expect(readStamped(disk.text)).toEqual({ savedAt: 100, library: withFavorites('a') });
  });

  it('keeps a change the user made before the copy was read', async () => {
    const disk = hostCopy(stampedText({ savedAt: Date.now() + 60_000, library: withFavorites('x') }));
    loadLibrary();
    toggleFavorite('a', 'A', null, null, null);
    disk.answerRead();
    await settle();
    expect(getLibrary().favorites.map((entry) => entry.animeId)).toEqual(['a']);
  });
});
