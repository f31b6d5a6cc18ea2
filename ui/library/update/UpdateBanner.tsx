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

  return (
    <div role="status" className="update-banner">
      <span className="update-banner-text">Sinelaya {offer.version} sudah tersedia.</span>
      <UpdateButton offer={offer} />
      <button type="button" className="btn btn-sm btn-ghost" onClick={dismiss}>
        Nanti
      </button>
    </div>
  );
}
