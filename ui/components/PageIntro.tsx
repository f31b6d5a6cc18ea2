import type { ReactNode } from 'react';

interface PageIntroProps {
  title: string;
  /** One line on what the page offers. */
  lead: string;
  /** The page's search form. */
  children: ReactNode;
}

/** The head of a catalogue page: its title, what it offers, then its search. */
export function PageIntro({ title, lead, children }: PageIntroProps) {
  return (
    <header>
      <h1 className="page-title">{title}</h1>
      <p className="page-intro__lead">{lead}</p>
      {children}
    </header>
  );
}
