import { describe, expect, it } from 'vitest';
import { exportedText, failureText, importedText } from './settingsTexts';

describe('backup outcome texts', () => {
  it.each([
    ['/home/u/sinelaya-backup-2025-03-01.json', 'Backup tersimpan di /home/u/sinelaya-backup-2025-03-01.json'],
    ['content://com.android.externalstorage/document/1', 'Backup tersimpan di folder yang kamu pilih.'],
    ['/home/u/content://odd.json', 'Backup tersimpan di /home/u/content://odd.json'],
  ])('export to %s', (path, text) => {
    expect(exportedText(path)).toBe(text);
  });

  it('import reports the counts of the file', () => {
    expect(importedText({ history: 3, favorites: 2 })).toBe('Backup digabung: 3 riwayat dan 2 favorit dari file.');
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
