import { useState } from 'react';
import { IS_ANDROID } from '../platform';
import type { UpdateOffer } from './check';
import './update.css';

function labels(offer: UpdateOffer) {
  // A copy that cannot replace itself points to the release page instead of installing.
  if (offer.releasePage !== undefined)
    return { idle: 'Buka halaman rilis', busy: 'Membuka…', failed: 'Gagal membuka halaman rilis. Coba lagi.' };
  return { idle: IS_ANDROID ? 'Unduh APK' : 'Perbarui', busy: 'Memasang…', failed: 'Gagal memperbarui. Coba lagi.' };
}

/** Installs the offer; a failure leaves the button usable with a message beside it. */
export function UpdateButton({ offer }: { offer: UpdateOffer }) {
  const text = labels(offer);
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
        {busy ? text.busy : text.idle}
      </button>
      {failed && (
        <span role="alert" className="update-install-error">
          {text.failed}
        </span>
      )}
    </span>
  );
}
