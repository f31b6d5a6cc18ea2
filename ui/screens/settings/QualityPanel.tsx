import { setPreferredQuality } from '../../library';
import { SettingsPanel } from './SettingsPanel';
import { QUALITY_OPTIONS } from './settingsTexts';

export function QualityPanel({ preferredQuality }: { preferredQuality: number | null }) {
  return (
    <SettingsPanel
      headingId="quality-heading"
      title="Kualitas video"
      explanation="Server dipilih otomatis dengan kualitas ini, atau yang terdekat di bawahnya kalau tidak tersedia. Kamu tetap bisa ganti server di halaman tonton."
    >
      <div role="radiogroup" aria-labelledby="quality-heading" className="settings-choices">
        {QUALITY_OPTIONS.map((option) => (
          <button
            key={option.label}
            type="button"
            role="radio"
            aria-checked={option.value === preferredQuality}
            className="chip"
            onClick={() => setPreferredQuality(option.value)}
          >
            {option.label}
          </button>
        ))}
      </div>
    </SettingsPanel>
  );
}
