import { HEALTH_LABELS, lastWorkingText } from '../../components/sourceHealthTexts';
import { useSourceHealth } from '../../library';
import { HEALTH_SOURCES, healthState } from '../../source';
import { SettingsPanel } from './SettingsPanel';

/** Each site as the app's own requests last found it; nothing is asked of a site for this. */
export function SourceHealthPanel() {
  const records = useSourceHealth();
  return (
    <SettingsPanel
      headingId="source-health-heading"
      title="Status sumber"
      explanation="Dilihat dari permintaan aplikasi ke tiap situs selama dipakai, tanpa pengecekan tambahan."
    >
      <ul className="settings-sources" aria-labelledby="source-health-heading">
        {HEALTH_SOURCES.map(({ key, name }) => {
          const health = records[key];
          const state = health ? healthState(health) : 'unknown';
          return (
            <li key={key} className="settings-source" aria-label={name}>
              <span className="settings-source__name">{name}</span>
              <span className={`settings-source__state settings-source__state--${state}`}>{HEALTH_LABELS[state]}</span>
              <span className="settings-source__seen">{lastWorkingText(health)}</span>
            </li>
          );
        })}
      </ul>
    </SettingsPanel>
  );
}
