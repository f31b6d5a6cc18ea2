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

export interface MovieStream {
  embedUrl: string;
  source: StreamSource;
}

export interface FallbackEpisode {
  title: string;
  streams: string[];
}
