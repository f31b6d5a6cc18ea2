import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { SettingsPage } from '../page-models/settings';
import { StoredLibrary } from '../page-models/stored-library';
import { AppWindow } from '../support/app-window';

// The test build answers every open and save dialog with this path, granted as a real pick is.
const backupFile = join(mkdtempSync(join(tmpdir(), 'snl-backup-')), 'sinelaya-backup.json');

const watched = (animeId: string, watchedAt: number) => ({
  animeId,
  animeTitle: animeId,
  posterUrl: null,
  episodeId: `${animeId}-episode-1`,
  episodeTitle: 'Episode 1',
  watchedAt,
});
const stored = {
  version: 1,
  history: [watched('frieren-sub-indo', 2), watched('dandadan-sub-indo', 1)],
  favorites: [
    {
      animeId: 'frieren-sub-indo',
      title: 'Frieren',
      posterUrl: null,
      addedAt: 1,
      seenEpisodeCount: 3,
      notifiedEpisodeCount: null,
    },
  ],
};

let app: AppWindow | undefined;
afterAll(() => app?.close());

/** Stores `library` and opens the settings page as a fresh document, which reads it at start. */
async function openSettingsWith(window: AppWindow, library: unknown): Promise<SettingsPage> {
  await new StoredLibrary(window).store(library);
  const settings = new SettingsPage(window);
  await settings.open();
  return settings;
}

function opened(): AppWindow {
  if (!app) throw new Error('the window is not open');
  return app;
}

describe('backup through the real dialogs and file service', () => {
  it('exports the library to the picked file and merges it back after the library was emptied', async () => {
    app = await AppWindow.launch({ env: { SNL_TEST_DIALOG_ANSWER: backupFile } });
    const stores = new StoredLibrary(app);
    let settings = await openSettingsWith(app, stored);
    await settings.chooseQuality('480p');
    await settings.exportBackup();
    await settings.waitForMessage('status', `Backup tersimpan di ${backupFile}`);
    const library = await stores.read();
    expect(library).toMatchObject({ ...stored, preferredQuality: 480 });
    const file = readFileSync(backupFile, 'utf8');
    // The shelves and the next-episode choice ride beside the library record.
    expect(JSON.parse(file)).toEqual({ ...library, shelves: { version: 1, shelves: [] }, autoplayNext: true });
    expect(file).toBe(JSON.stringify(JSON.parse(file), null, 2));

    settings = await openSettingsWith(app, { version: 1 });
    await settings.waitForHolding('Saat ini: 0 anime di riwayat, 0 favorit.');
    await settings.importBackup();
    await settings.waitForMessage('status', 'Backup digabung: 2 riwayat dan 1 favorit dari file.');
    await settings.waitForHolding('Saat ini: 2 anime di riwayat, 1 favorit.');
    expect(await stores.read()).toEqual(library);
  });

  it('refuses a file that is not a backup and keeps the library as it was', async () => {
    writeFileSync(backupFile, 'Ini catatan belanja, bukan backup.');
    const stores = new StoredLibrary(opened());
    const settings = new SettingsPage(opened());
    const before = await stores.read();
    await settings.importBackup();
    await settings.waitForMessage('alert', 'File ini bukan backup Sinelaya yang valid.');
    expect(await stores.read()).toEqual(before);
  });
});
