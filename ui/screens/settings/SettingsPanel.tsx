import type { ReactNode } from 'react';

interface SettingsPanelProps {
  headingId: string;
  title: string;
  explanation: ReactNode;
  children: ReactNode;
}

/** A section labelled by its heading, with a short explanation under it. */
export function SettingsPanel({ headingId, title, explanation, children }: SettingsPanelProps) {
  return (
    <section className="panel settings-panel" aria-labelledby={headingId}>
      <h2 id={headingId} className="settings-panel__title">
        {title}
      </h2>
      <p className="settings-panel__explanation">{explanation}</p>
      {children}
    </section>
  );
}
