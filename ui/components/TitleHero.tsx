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
