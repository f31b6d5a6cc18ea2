import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { getLibrary } from '../store';
import { installFakeHost } from '../../host/testing';
import { freshLibraryEachTest } from '../testing/store-probe';
import { emptyLibrary, progressMap, type Library } from '../types';
import { MAX_FAVORITES_PER_KIND, MAX_HISTORY_PER_KIND } from '../bounds';
import { addShelf, getShelves, moveToShelves, shelfStore } from '../shelves';
import { AUTOPLAY_NEXT_KEY, setAutoplayNext } from '../autoplay-next';
import { BACKUP_FILTERS, backupFileName, exportBackup, importBackup, INVALID_BACKUP } from './backup';
import { OVERSIZED_BACKUP } from './bounds';

const local: Library = {
  ...emptyLibrary(),
  history: [{ animeId: 'a', animeTitle: 'A', posterUrl: null, episodeId: 'a-1', episodeTitle: 'Ep 1', watchedAt: 5 }],
  favorites: [
    { animeId: 'a', title: 'A', posterUrl: null, addedAt: 5, seenEpisodeCount: 3, notifiedEpisodeCount: null },
  ],
  watchedEpisodeIds: ['a-1'],
  progress: progressMap([['a-1', { position: 3, duration: 9, updatedAt: 5 }]]),
  preferredQuality: 480,
};
const probe = freshLibraryEachTest(local);

/** Dialogs that pick `path`, over an in-memory disk. */
function diskHost(files: Map<string, Uint8Array>, path: string | null = '/home/u/backup.json') {
  const calls: unknown[][] = [];
  installFakeHost({
    saveDialog: async (filters, name) => (calls.push(['save', filters, name]), path),
    openDialog: async (filters) => (calls.push(['open', filters]), path),
    writeTextFile: async (target, text) => void files.set(target, new TextEncoder().encode(text)),
    readFile: async (target) => {
      const bytes = files.get(target);
      if (!bytes) throw 'Berkas tidak ada';
      return bytes;
    },
  });
  return calls;
}

function fileOf(text: string, bom = false) {
  const bytes = new TextEncoder().encode(text);
  return new Map([['/home/u/backup.json', bom ? new Uint8Array([0xef, 0xbb, 0xbf, ...bytes]) : bytes]]);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
});

describe('backupFileName', () => {
  // East of UTC just after local midnight, the local day is already the next one.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'Asia/Jakarta';
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it.each([
    ['2025-03-01T00:30:00+07:00', 'sinelaya-backup-2025-02-28.json'],
    ['2025-03-01T12:00:00Z', 'sinelaya-backup-2025-03-01.json'],
  ])('names %s by its UTC day, in Jakarta too', (instant, name) => {
    expect(new Date('2025-03-01T00:30:00+07:00').getDate()).toBe(1);
    expect(backupFileName(new Date(instant))).toBe(name);
  });
});

describe('exportBackup', () => {
  it('writes the indented record to the chosen path, replacing an earlier file', async () => {
    vi.setSystemTime(new Date('2025-03-01T00:30:00+07:00'));
    const files = fileOf('older and much longer content '.repeat(100));
    const calls = diskHost(files);
    await expect(exportBackup()).resolves.toBe('/home/u/backup.json');
    expect(calls).toEqual([['save', BACKUP_FILTERS, 'sinelaya-backup-2025-02-28.json']]);
    expect(new TextDecoder().decode(files.get('/home/u/backup.json'))).toBe(`{
  "version": 1,
  "history": [
    {
      "animeId": "a",
      "animeTitle": "A",
      "posterUrl": null,
      "episodeId": "a-1",
      "episodeTitle": "Ep 1",
      "watchedAt": 5
    }
  ],
  "favorites": [
    {
      "animeId": "a",
      "title": "A",
      "posterUrl": null,
      "addedAt": 5,
      "seenEpisodeCount": 3,
      "notifiedEpisodeCount": null
    }
  ],
  "watchedEpisodeIds": [
    "a-1"
  ],
  "progress": {
    "a-1": {
      "position": 3,
      "duration": 9,
      "updatedAt": 5
    }
  },
  "preferredQuality": 480,
  "reading": [],
  "readChapterIds": [],
  "mangaFavorites": [],
  "shelves": {
    "version": 1,
    "shelves": []
  },
  "autoplayNext": true
}`);
  });

  it('writes nothing when the dialog is cancelled', async () => {
    const files = new Map<string, Uint8Array>();
    diskHost(files, null);
    await expect(exportBackup()).resolves.toBeNull();
    expect(files.size).toBe(0);
  });

  it('passes a failing write on unchanged', async () => {
    installFakeHost({
      saveDialog: async () => '/ro/backup.json',
      writeTextFile: () => Promise.reject('Izin ditolak'),
    });
    await expect(exportBackup()).rejects.toBe('Izin ditolak');
  });
});

describe('importBackup', () => {
  it('round trip: importing the file just exported changes nothing', async () => {
    const files = new Map<string, Uint8Array>();
    diskHost(files);
    await exportBackup();
    const before = getLibrary();
    await expect(importBackup()).resolves.toEqual({ history: 1, favorites: 1, reading: 0, mangaFavorites: 0 });
    expect(getLibrary()).toEqual(before);
  });

  it.each([
    ['turned off in the file', { autoplayNext: false }, 'off'],
    ['turned on in the file', { autoplayNext: true }, 'on'],
    ['a file from before the choice', {}, 'off'],
    ['not a yes or no', { autoplayNext: 'no' }, 'off'],
  ])('takes the next-episode choice when %s', async (_, extra, stored) => {
    setAutoplayNext(false);
    diskHost(fileOf(JSON.stringify({ ...local, ...extra })));
    await importBackup();
    expect(localStorage.getItem(AUTOPLAY_NEXT_KEY)).toBe(stored);
    expect(getLibrary()).not.toHaveProperty('autoplayNext');
  });

  it('imports a file with a byte-order mark', async () => {
    diskHost(fileOf(JSON.stringify({ ...local, history: [{ ...local.history[0], animeId: 'b' }] }), true));
    await expect(importBackup()).resolves.toEqual({ history: 1, favorites: 1, reading: 0, mangaFavorites: 0 });
    expect(getLibrary().history.map((e) => e.animeId)).toEqual(['a', 'b']);
  });

  it('drops a history entry without watchedAt and does not count it', async () => {
    const history = [
      { animeId: 'b', animeTitle: 'B', episodeId: 'b-1', watchedAt: 9 },
      { animeId: 'c', animeTitle: 'C', episodeId: 'c-1' },
    ];
    diskHost(fileOf(JSON.stringify({ version: 1, history })));
    await expect(importBackup()).resolves.toEqual({ history: 1, favorites: 0, reading: 0, mangaFavorites: 0 });
    expect(getLibrary().history.map((e) => e.animeId)).toEqual(['b', 'a']);
  });

  it('counts the manga of the file apart', async () => {
    const reading = [
      { mangaId: 'm', title: 'M', posterUrl: null, chapterId: 'm-1', chapterTitle: 'Chapter 1', readAt: 9, page: 0 },
    ];
    const mangaFavorites = [
      { mangaId: 'm', title: 'M', posterUrl: null, addedAt: 9, seenChapterCount: 1, notifiedChapterCount: null },
      { mangaId: 'n', title: 'N', posterUrl: null, addedAt: 8, seenChapterCount: 2, notifiedChapterCount: null },
    ];
    diskHost(fileOf(JSON.stringify({ version: 1, reading, mangaFavorites })));
    await expect(importBackup()).resolves.toEqual({ history: 0, favorites: 0, reading: 1, mangaFavorites: 2 });
  });

  const deep = '['.repeat(200_000) + ']'.repeat(200_000);
  it.each([
    ['version 2', JSON.stringify({ ...local, version: 2 })],
    ['a top-level list', JSON.stringify([local])],
    ['text that is not JSON', 'Sinelaya backup'],
    ['an empty file', ''],
    ['the record under "__proto__"', `{"__proto__": ${JSON.stringify(local)}}`],
    ['deep nesting', deep],
  ])('refuses %s and changes nothing', async (_, text) => {
    diskHost(fileOf(text));
    const before = { ...probe };
    await expect(importBackup()).rejects.toThrow(INVALID_BACKUP);
    expect(probe).toEqual(before);
    expect(getLibrary()).toEqual(local);
  });

  it('sanitises deeply nested junk away and keeps the rest', async () => {
    diskHost(fileOf(`{"version": 1, "history": ${deep}, "favorites": [${deep}], "readChapterIds": ["r"]}`));
    await expect(importBackup()).resolves.toEqual({ history: 0, favorites: 0, reading: 0, mangaFavorites: 0 });
    expect(getLibrary()).toEqual({ ...local, readChapterIds: ['r'] });
  });

  it('refuses a file that cannot be read', async () => {
    installFakeHost({ openDialog: async () => '/gone.json', readFile: () => Promise.reject('Tidak diizinkan') });
    await expect(importBackup()).rejects.toThrow(INVALID_BACKUP);
  });

  it('returns null and changes nothing when the dialog is cancelled', async () => {
    diskHost(new Map(), null);
    await expect(importBackup()).resolves.toBeNull();
    expect(getLibrary()).toEqual(local);
  });
});

describe('the bounds of an import', () => {
  const favorite = (i: number) => ({ animeId: `f${i}`, title: `F ${i}`, addedAt: i });
  const mangaFavorite = (i: number) => ({ mangaId: `m${i}`, title: `M ${i}`, addedAt: i });
  const watched = (i: number) => ({ animeId: `h${i}`, animeTitle: `H ${i}`, episodeId: `h${i}-1`, watchedAt: i });
  const read = (i: number) => ({ mangaId: `r${i}`, title: `R ${i}`, chapterId: `r${i}-1`, readAt: i });
  const entries = (count: number, entry: (i: number) => object) => Array.from({ length: count }, (_, i) => entry(i));

  it.each([
    ['anime favourites', 'favorites', MAX_FAVORITES_PER_KIND, favorite],
    ['manga favourites', 'mangaFavorites', MAX_FAVORITES_PER_KIND, mangaFavorite],
    ['history entries', 'history', MAX_HISTORY_PER_KIND, watched],
    ['reading entries', 'reading', MAX_HISTORY_PER_KIND, read],
  ])(
    'refuses one more %s than the bound and changes nothing; takes the bound itself',
    async (_, list, bound, entry) => {
      diskHost(fileOf(JSON.stringify({ version: 1, [list]: entries(bound + 1, entry) })));
      const before = { ...probe };
      await expect(importBackup()).rejects.toThrow(OVERSIZED_BACKUP);
      expect(probe).toEqual(before);
      expect(getLibrary()).toEqual(local);

      diskHost(fileOf(JSON.stringify({ version: 1, [list]: entries(bound, entry) })));
      await expect(importBackup()).resolves.not.toBeNull();
    },
  );

  it('says the bounds in a sentence', () => {
    expect(OVERSIZED_BACKUP).toBe(
      'Backup ini terlalu besar untuk diimpor. Sinelaya menerima paling banyak 2.000 favorit dan 5.000 judul riwayat untuk anime, begitu juga untuk manga.',
    );
  });
});

describe('shelves in a backup', () => {
  beforeEach(() => {
    localStorage.removeItem('nontaru:shelves');
    shelfStore.load();
  });
  const shelf = (id: string, name: string, anime: string[], manga: string[] = []) => ({ id, name, anime, manga });

  it('survive an export and an import into an empty store', async () => {
    addShelf('Nanti');
    addShelf('Selesai');
    moveToShelves('anime', 'a', ['rak-1', 'rak-2']);
    moveToShelves('manga', 'm', ['rak-2']);
    const made = getShelves();
    const files = new Map<string, Uint8Array>();
    diskHost(files);
    await exportBackup();
    localStorage.removeItem('nontaru:shelves');
    shelfStore.load();
    await importBackup();
    expect(getShelves()).toEqual(made);
    expect(JSON.parse(localStorage.getItem('nontaru:shelves') ?? 'null')).toEqual(made);
  });

  it('join the local ones by name, case and accents aside, losing nothing local', async () => {
    addShelf('Nanti');
    moveToShelves('anime', 'a', ['rak-1']);
    const shelves = {
      version: 1,
      shelves: [shelf('rak-1', 'NANTÍ', ['b']), shelf('rak-1', 'dup', []), shelf('x', 'Baru', ['c'])],
    };
    diskHost(fileOf(JSON.stringify({ ...local, shelves })));
    await importBackup();
    expect(getShelves().shelves).toEqual([shelf('rak-1', 'Nanti', ['a', 'b']), shelf('rak-2', 'Baru', ['c'])]);
  });

  it.each([
    ['no shelves at all', {}],
    ['shelves of another version', { shelves: { version: 2, shelves: [shelf('r', 'R', ['a'])] } }],
    ['shelves that are a list', { shelves: [shelf('r', 'R', ['a'])] }],
  ])('an older backup with %s imports as before and leaves the shelves alone', async (_, extra) => {
    addShelf('Nanti');
    const before = getShelves();
    diskHost(fileOf(JSON.stringify({ ...local, history: [{ ...local.history[0], animeId: 'b' }], ...extra })));
    await expect(importBackup()).resolves.toEqual({ history: 1, favorites: 1, reading: 0, mangaFavorites: 0 });
    expect(getLibrary().history.map((e) => e.animeId)).toEqual(['a', 'b']);
    expect(getShelves()).toBe(before);
  });
});
