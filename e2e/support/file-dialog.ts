import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/** The titles the host gives its file dialogs. */
export const SAVE_DIALOG = 'Simpan berkas';
export const OPEN_DIALOG = 'Buka berkas';

/**
 * Answers the app's next file dialog on the test display the way a user would: types the full
 * path into its location field and confirms. Resolves once the keys are sent.
 */
export async function answerFileDialog(title: typeof SAVE_DIALOG | typeof OPEN_DIALOG, path: string): Promise<void> {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', `^${title}$`], {
    timeout: 15_000,
  });
  const id = stdout.trim().split('\n').at(-1);
  if (!id) throw new Error(`no dialog named ${title}`);
  await run('xdotool', ['windowfocus', '--sync', id]);
  // A save dialog's name field takes a whole path; an open dialog needs its location field.
  const opening = title === OPEN_DIALOG;
  await run('xdotool', ['key', '--window', id, opening ? 'ctrl+l' : 'ctrl+a']);
  await run('xdotool', ['type', '--window', id, path]);
  await run('xdotool', ['key', '--window', id, 'Return']);
  if (!opening) return;
  // The location field's first Return usually only takes its completion; the dialog may
  // already be gone, which is what the second Return is for anyway.
  await run('xdotool', ['sleep', '0.5', 'key', '--window', id, 'Return']).catch(() => undefined);
}
