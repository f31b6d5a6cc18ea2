import type { ReactNode } from 'react';

interface TitledSectionProps {
  title: string;
  action?: ReactNode;
  children: ReactNode;
}

export function TitledSection({ title, action, children }: TitledSectionProps) {
  return (
    <section className="titled-section">
      <div className="titled-section__head">
        <h2 className="section-title">{title}</h2>
        {action}
      </div>
      {children}
    </section>
  );
}
