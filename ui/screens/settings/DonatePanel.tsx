import { Heart } from 'lucide-react';
import { openUrl } from '../../host';
import { SettingsPanel } from './SettingsPanel';

export function DonatePanel({ url }: { url: string }) {
  return (
    <SettingsPanel
      headingId="donate-heading"
      title="Dukung Sinelaya"
      explanation="Sinelaya gratis dan tanpa iklan. Kalau terbantu, kamu bisa traktir lewat Saweria (QRIS, GoPay, OVO, DANA)."
    >
      {/* Nothing to tell the user when the desktop cannot open it. */}
      <button
        type="button"
        className="btn btn-primary settings-donate"
        onClick={() => void openUrl(url).catch(() => {})}
      >
        <Heart size={16} aria-hidden="true" />
        Traktir di Saweria
      </button>
    </SettingsPanel>
  );
}
