import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { callBridge } from '../host/bridge-call';
import { AppWindow } from '../support/app-window';
import { answerFileDialog, OPEN_DIALOG, SAVE_DIALOG } from '../support/file-dialog';

const filters = [{ name: 'Backup Sinelaya', extensions: ['json'] }];
const backupText = JSON.stringify({ version: 1, history: [], favorites: [{ animeId: 'ä', title: 'Ä' }] }, null, 2);

describe('a backup file through the real dialogs', () => {
  let app: AppWindow | undefined;
  afterEach(async () => {
    await app?.close();
    app = undefined;
  });

  it('is written where the save dialog points and read back through the open dialog after a restart', async () => {
    const path = join(mkdtempSync(join(tmpdir(), 'snl-backup-')), 'sinelaya-backup.json');
    app = await AppWindow.launch();

    const [saved] = await Promise.all([
      callBridge(app, 'dialog.save', { filters, defaultName: 'sinelaya-backup-2025-03-01.json' }),
      answerFileDialog(SAVE_DIALOG, path),
    ]);
    expect(saved).toEqual({ ok: true, value: path });
    expect(await callBridge(app, 'fs.write_text_file', { path, text: backupText })).toEqual({ ok: true, value: null });
    expect(readFileSync(path, 'utf8')).toBe(backupText);

    // Each launch may touch only what its own dialogs picked: the file is picked again.
    app = await app.restart();
    const [opened] = await Promise.all([
      callBridge(app, 'dialog.open', { filters }),
      answerFileDialog(OPEN_DIALOG, path),
    ]);
    expect(opened).toEqual({ ok: true, value: path });
    const read = await callBridge(app, 'fs.read_file', { path });
    expect(read.ok && Buffer.from((read.value as { data: string }).data, 'base64').toString('utf8')).toBe(backupText);
  });
});
