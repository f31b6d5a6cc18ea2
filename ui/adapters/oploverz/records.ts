import type { NamedLink, StreamSource } from '../common';

/** One card of a search or list page. */
export interface OploverzItem {
  title: string;
  url: string;
  slug: string;
  posterUrl: string | null;
  type: string;
}

export type MovieInfoLabel = 'Type' | 'Status' | 'Studio' | 'Duration' | 'Season';

export interface MovieInfo {
  label: MovieInfoLabel;
  value: string;
}

export interface MovieDetail {
  title: string;
  posterUrl: string | null;
  synopsis: string[];
  genres: NamedLink[];
  info: MovieInfo[];
  episodeUrl: string | null;
}

export interface EpisodeRef {
  number: number;
  url: string;
}

/** One player of an episode or movie page, with the quality its label names (empty when none). */
export interface OploverzStream {
  url: string;
  quality: string;
}

export interface MovieStream {
  embedUrl: string;
  quality: string;
  source: StreamSource;
}

export interface FallbackEpisode {
  title: string;
  /** Player pages to frame, in the page's order. */
  streams: OploverzStream[];
}
