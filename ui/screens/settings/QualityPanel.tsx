import type { KeyboardEvent } from 'react';
import { radioTabStop, radioTarget } from '../../components/keys/radioKeys';
import { setPreferredQuality } from '../../library';
import { SettingsPanel } from './SettingsPanel';
import { QUALITY_OPTIONS } from './settingsTexts';

export function QualityPanel({ preferredQuality }: { preferredQuality: number | null }) {
  const chosen = QUALITY_OPTIONS.findIndex((option) => option.value === preferredQuality);
  const tabStop = radioTabStop(chosen);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const target = radioTarget(event, tabStop, QUALITY_OPTIONS.length) ?? -1;
    const option = QUALITY_OPTIONS[target];
    if (!option) return;
    event.preventDefault();
    setPreferredQuality(option.value);
    event.currentTarget.querySelectorAll<HTMLElement>('[role="radio"]')[target]?.focus();
  };

  return (
    <SettingsPanel
      headingId="quality-heading"
      title="Kualitas video"
      explanation="Server dipilih otomatis dengan kualitas ini, atau yang terdekat di bawahnya kalau tidak tersedia. Kamu tetap bisa ganti server di halaman tonton."
    >
      <div role="radiogroup" aria-labelledby="quality-heading" className="settings-choices" onKeyDown={onKeyDown}>
        {QUALITY_OPTIONS.map((option, index) => (
          <button
            key={option.label}
            type="button"
            role="radio"
            aria-checked={option.value === preferredQuality}
            tabIndex={index === tabStop ? 0 : -1}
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
