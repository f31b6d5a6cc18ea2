import type { AnimeListItem, NamedLink } from '../common/records';

export interface ScheduleDay {
  day: string;
  anime: NamedLink[];
}

/** Raw texts of one list card before it becomes an item. */
export interface ListCard {
  title: string;
  poster: string;
  episodes?: string;
  animeId: string;
  latestReleaseDate?: string;
  releaseDay?: string;
}

export interface HomeLists {
  ongoing: AnimeListItem[];
  completed: AnimeListItem[];
}

export interface AnimeDetail {
  id: string;
  title: string;
  japaneseTitle: string | null;
  posterUrl: string | null;
  score: string | null;
  type: string | null;
  status: string | null;
  totalEpisodes: string | null;
  duration: string | null;
  aired: string | null;
  studios: string | null;
  genres: NamedLink[];
  synopsis: string[];
  /** Newest first, as the source lists them. */
  episodes: NamedLink[];
  /** The newest episode's release day as "YYYY-MM-DD", when the list dates it. */
  newestEpisodeDate: string | null;
}

/** One stream mirror; `token` holds everything needed to ask the endpoint for its player. */
export interface StreamServer {
  name: string;
  quality: string;
  token: string;
}

export interface EpisodePage {
  id: string;
  title: string;
  animeId: string | null;
  defaultStreamUrl: string | null;
  prevEpisodeId: string | null;
  nextEpisodeId: string | null;
  servers: StreamServer[];
}
