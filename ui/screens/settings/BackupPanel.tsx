import { Download, Upload } from 'lucide-react';
import { useState } from 'react';
import { exportBackup, importBackup, type LibraryCounts } from '../../library/backup';
import { SettingsPanel } from './SettingsPanel';
import { exportedText, failureText, importedText, libraryCountText } from './settingsTexts';

interface Message {
  kind: 'success' | 'error';
  text: string;
}

async function exportAction(): Promise<string | null> {
  const path = await exportBackup();
  return path === null ? null : exportedText(path);
}

async function importAction(): Promise<string | null> {
  const counts = await importBackup();
  return counts === null ? null : importedText(counts);
}

export function BackupPanel({ counts }: { counts: LibraryCounts }) {
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);

  /** A cancelled dialog yields null and leaves no message behind. */
  async function run(action: () => Promise<string | null>) {
    setBusy(true);
    setMessage(null);
    try {
      const text = await action();
      if (text !== null) setMessage({ kind: 'success', text });
    } catch (failure) {
      setMessage({ kind: 'error', text: failureText(failure) });
    } finally {
      setBusy(false);
    }
  }

  return (
    <SettingsPanel
      headingId="backup-heading"
      title="Backup data"
      explanation="Sinelaya tidak memakai akun. Riwayat dan favorit hanya tersimpan di perangkat ini. Ekspor ke file untuk dipindahkan ke perangkat lain, lalu impor di sana."
    >
      <p className="settings-backup__count">{libraryCountText(counts)}</p>
      <div className="settings-row">
        <button type="button" className="btn btn-secondary" disabled={busy} onClick={() => void run(exportAction)}>
          <Download size={16} aria-hidden="true" /> Ekspor backup
        </button>
        <button type="button" className="btn btn-secondary" disabled={busy} onClick={() => void run(importAction)}>
          <Upload size={16} aria-hidden="true" /> Impor backup
        </button>
      </div>
      <p className="settings-backup__note">
        Impor menggabungkan isi file dengan data yang sudah ada; tidak ada yang dihapus.
      </p>
      {message && (
        <p
          role={message.kind === 'error' ? 'alert' : 'status'}
          className={`settings-message settings-message--${message.kind}`}
        >
          {message.text}
        </p>
      )}
    </SettingsPanel>
  );
}
