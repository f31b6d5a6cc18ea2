import type { ReactNode } from 'react';
import { PosterImage } from './PosterImage';
import './title-hero.css';

interface TitleHeroProps {
  title: string;
  posterUrl: string | null;
  /** Facts, genres and actions under the title. */
  children: ReactNode;
}

/** The head of a title's page: the poster beside the title and what follows it. */
export function TitleHero({ title, posterUrl, children }: TitleHeroProps) {
  return (
    <div className="title-hero">
      <PosterImage src={posterUrl} title={title} className="title-hero__poster" />
      <div className="title-hero__text">
        <h1 className="title-hero__title">{title}</h1>
        {children}
      </div>
    </div>
  );
}

/** The head's shape while the title loads: poster, title and fact lines, two buttons. */
export function TitleHeroPlaceholder({ factLines = 1 }: { factLines?: number }) {
  const facts = ['33%', '50%', '40%'].slice(0, factLines);
  return (
    <div className="title-hero" aria-hidden="true">
      <div className="skeleton title-hero__poster" />
      <div className="title-hero__placeholder">
        <div className="skeleton" style={{ height: 32, width: '66%' }} />
        {facts.map((width) => (
          <div key={width} className="skeleton" style={{ height: 16, width }} />
        ))}
        <div className="title-hero__actions">
          <div className="skeleton" style={{ height: 40, width: 160 }} />
          <div className="skeleton" style={{ height: 40, width: 144 }} />
        </div>
      </div>
    </div>
  );
}

/** The synopsis under a title's head, a paragraph a block. */
export function Synopsis({ paragraphs, className }: { paragraphs: readonly string[]; className?: string }) {
  return (
    <section className={className}>
      <h2 className="section-title">Sinopsis</h2>
      <div className="synopsis">
        {paragraphs.map((paragraph, index) => (
          <p key={index}>{paragraph}</p>
        ))}
      </div>
    </section>
  );
}
