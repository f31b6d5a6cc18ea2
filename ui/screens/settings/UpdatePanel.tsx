import { RefreshCw } from 'lucide-react';
import { APP_VERSION, UpdateButton, useAppUpdate } from '../../library/update';
import { SettingsPanel } from './SettingsPanel';

function UpdateStatus({ update }: { update: ReturnType<typeof useAppUpdate> }) {
  if (update.isError)
    return <span className="settings-update__failed">Tidak bisa mengecek pembaruan. Periksa koneksi internet.</span>;
  if (update.data)
    return (
      <>
        <span className="settings-update__offer">Versi {update.data.version} tersedia.</span>
        <UpdateButton offer={update.data} />
        {update.data.releasePage !== undefined && (
          <span className="settings-update__package">
            Sinelaya terpasang lewat paket sistem, jadi pasang versi baru dari halaman rilisnya.
          </span>
        )}
      </>
    );
  if (update.isSuccess) return <span className="settings-update__current">Sudah versi terbaru.</span>;
  return null;
}

export function UpdatePanel() {
  const update = useAppUpdate();
  return (
    <SettingsPanel headingId="update-heading" title="Pembaruan" explanation={`Versi terpasang: ${APP_VERSION}`}>
      <div className="settings-row" aria-live="polite">
        <button
          type="button"
          className="btn btn-secondary"
          disabled={update.isFetching}
          onClick={() => void update.refetch()}
        >
          <RefreshCw size={16} aria-hidden="true" />
          {update.isFetching ? 'Mengecek…' : 'Cek pembaruan'}
        </button>
        {!update.isFetching && <UpdateStatus update={update} />}
      </div>
    </SettingsPanel>
  );
}
