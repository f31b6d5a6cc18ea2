import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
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

const storedLibrary = 'return JSON.parse(localStorage.getItem("nontaru:library"))';
const messageIs = (role: 'status' | 'alert', text: string) =>
  `document.querySelector('#backup-heading').parentElement.querySelector('[role=${role}]')?.textContent === ${JSON.stringify(text)}`;

let app: AppWindow | undefined;
afterAll(() => app?.close());

async function openSettingsWith(window: AppWindow, library: unknown) {
  await window.execute('localStorage.setItem("nontaru:library", arguments[0])', JSON.stringify(library));
  // A fresh document reads the stored record at start.
  await window.navigate('app://localhost/settings');
  await window.waitFor('document.querySelector("#backup-heading") !== null');
}

function opened(): AppWindow {
  if (!app) throw new Error('the window is not open');
  return app;
}

const pressButton = (name: string) => opened().click('xpath', `//button[normalize-space()='${name}']`);

describe('backup through the real dialogs and file service', () => {
  it('exports the library to the picked file and merges it back after the library was emptied', async () => {
    app = await AppWindow.launch({ env: { SNL_TEST_DIALOG_ANSWER: backupFile } });
    await openSettingsWith(app, stored);
    await pressButton('480p');
    await pressButton('Ekspor backup');
    await app.waitFor(messageIs('status', `Backup tersimpan di ${backupFile}`));
    const library = await app.execute<Record<string, unknown>>(storedLibrary);
    expect(library).toMatchObject({ ...stored, preferredQuality: 480 });
    const file = readFileSync(backupFile, 'utf8');
    expect(JSON.parse(file)).toEqual(library);
    expect(file).toBe(JSON.stringify(JSON.parse(file), null, 2));

    await openSettingsWith(app, { version: 1 });
    await app.waitFor(`document.body.textContent.includes('Saat ini: 0 anime di riwayat, 0 favorit.')`);
    await pressButton('Impor backup');
    await app.waitFor(messageIs('status', 'Backup digabung: 2 riwayat dan 1 favorit dari file.'));
    await app.waitFor(`document.body.textContent.includes('Saat ini: 2 anime di riwayat, 1 favorit.')`);
    expect(await app.execute(storedLibrary)).toEqual(library);
  });

  it('refuses a file that is not a backup and keeps the library as it was', async () => {
    writeFileSync(backupFile, 'Ini catatan belanja, bukan backup.');
    const before = await opened().execute(storedLibrary);
    await pressButton('Impor backup');
    await opened().waitFor(messageIs('alert', 'File ini bukan backup Sinelaya yang valid.'));
    expect(await opened().execute(storedLibrary)).toEqual(before);
  });
});
