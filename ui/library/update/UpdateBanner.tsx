import { useState } from 'react';
import { useAppUpdate } from './query';
import { UpdateButton } from './UpdateButton';
import './update.css';

// Dismissal lasts until the document is loaded again, even if the banner is drawn anew.
let dismissedThisDocument = false;

/** Announces an offer of the update check; its first fetch is the start-up check. */
export function UpdateBanner() {
  const { data: offer } = useAppUpdate();
  const [dismissed, setDismissed] = useState(dismissedThisDocument);
  if (!offer || dismissed) return null;

  function dismiss() {
    dismissedThisDocument = true;
    setDismissed(true);
  }

  // The notes stay outside the status line, which is announced whole whenever it appears.
  return (
    <div className="update-banner">
      <div role="status" className="update-banner-line">
        <span className="update-banner-text">Sinelaya {offer.version} sudah tersedia.</span>
        <UpdateButton offer={offer} />
        <button type="button" className="btn btn-sm btn-ghost" onClick={dismiss}>
          Nanti
        </button>
      </div>
      {offer.notes ? (
        <details className="update-banner-notes">
          <summary>Catatan rilis</summary>
          <p>{offer.notes}</p>
        </details>
      ) : null}
    </div>
  );
}
