import { ChoiceChips } from '../../components/ChoiceChips';
import { setDefaultReadingMode, useReadingModes } from '../../library/reading-modes';
import { DEFAULT_MODE_CHOICES } from '../reader/readingModeTexts';
import { SettingsPanel } from './SettingsPanel';

export function ReadingModePanel() {
  const modes = useReadingModes();
  return (
    <SettingsPanel
      headingId="reading-mode-heading"
      title="Mode baca"
      explanation="Otomatis: manga dibaca per halaman dari kanan ke kiri, manhwa dan manhua digulir panjang. Mode yang dipilih di halaman baca berlaku untuk judul itu saja."
    >
      <ChoiceChips
        choices={DEFAULT_MODE_CHOICES}
        chosen={modes.default}
        onChoose={setDefaultReadingMode}
        kind="setting"
        labelledBy="reading-mode-heading"
        className="settings-choices"
      />
    </SettingsPanel>
  );
}
