import { useState } from 'react';
import { IS_ANDROID } from '../platform';
import type { UpdateOffer } from './check';
import './update.css';

/** Installs the offer; a failure leaves the button usable with a message beside it. */
export function UpdateButton({ offer }: { offer: UpdateOffer }) {
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);

  async function install() {
    setFailed(false);
    setBusy(true);
    try {
      await offer.install();
    } catch {
      setFailed(true);
    } finally {
      setBusy(false);
    }
  }

  return (
    <span className="update-install">
      <button type="button" className="btn btn-sm btn-primary" disabled={busy} onClick={() => void install()}>
        {busy ? 'Memasang…' : IS_ANDROID ? 'Unduh APK' : 'Perbarui'}
      </button>
      {failed && (
        <span role="alert" className="update-install-error">
          Gagal memperbarui. Coba lagi.
        </span>
      )}
    </span>
  );
}
