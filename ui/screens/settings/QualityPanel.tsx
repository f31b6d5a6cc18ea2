import { ChoiceChips } from '../../components/ChoiceChips';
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
      <ChoiceChips
        choices={QUALITY_OPTIONS}
        chosen={preferredQuality}
        onChoose={setPreferredQuality}
        kind="setting"
        labelledBy="quality-heading"
        className="settings-choices"
      />
    </SettingsPanel>
  );
}
