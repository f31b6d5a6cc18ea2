import { describe, expect, it } from 'vitest';
import { exportedText, failureText, importedText, libraryCountText } from './settingsTexts';

describe('backup outcome texts', () => {
  it.each([
    ['/home/u/sinelaya-backup-2025-03-01.json', 'Backup tersimpan di /home/u/sinelaya-backup-2025-03-01.json'],
    ['content://com.android.externalstorage/document/1', 'Backup tersimpan di folder yang kamu pilih.'],
    ['/home/u/content://odd.json', 'Backup tersimpan di /home/u/content://odd.json'],
  ])('export to %s', (path, text) => {
    expect(exportedText(path)).toBe(text);
  });

  it.each([
    [
      { history: 3, favorites: 2, reading: 0, mangaFavorites: 0 },
      'Backup digabung: 3 riwayat dan 2 favorit dari file.',
    ],
    [
      { history: 3, favorites: 2, reading: 4, mangaFavorites: 0 },
      'Backup digabung: 3 riwayat dan 2 favorit dari file. Komik: 4 riwayat dan 0 favorit.',
    ],
    [
      { history: 0, favorites: 0, reading: 0, mangaFavorites: 1 },
      'Backup digabung: 0 riwayat dan 0 favorit dari file. Komik: 0 riwayat dan 1 favorit.',
    ],
  ])('import of %j reports the counts of the file', (counts, text) => {
    expect(importedText(counts)).toBe(text);
  });
});

describe('the count line', () => {
  it.each([
    [{ history: 1, favorites: 1, reading: 0, mangaFavorites: 0 }, 'Saat ini: 1 anime di riwayat, 1 favorit.'],
    [
      { history: 1, favorites: 0, reading: 2, mangaFavorites: 3 },
      'Saat ini: 1 anime di riwayat, 0 favorit. Komik: 2 di riwayat, 3 favorit.',
    ],
  ])('of %j', (counts, text) => {
    expect(libraryCountText(counts)).toBe(text);
  });

  it.each([
    [
      'an error object, by its own message',
      new Error('File ini bukan backup Sinelaya yang valid.'),
      'File ini bukan backup Sinelaya yang valid.',
    ],
    [
      'a plain text from the host, by the generic sentence',
      'Permission denied',
      'Terjadi kesalahan saat memproses file.',
    ],
    ['nothing at all, by the generic sentence', undefined, 'Terjadi kesalahan saat memproses file.'],
  ])('a failure given as %s', (_, failure, text) => {
    expect(failureText(failure)).toBe(text);
  });
});
