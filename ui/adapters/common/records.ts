/** One anime (or movie of the second source) in any list. */
export interface AnimeListItem {
  id: string;
  title: string;
  posterUrl: string | null;
  latestEpisode: number | null;
  releaseDay: string | null;
  latestReleaseDate: string | null;
}

/** A list page's place among its siblings, shared by every paged list. */
export interface Pagination {
  currentPage: number;
  prevPage: number | null;
  hasPrevPage: boolean;
  nextPage: number | null;
  hasNextPage: boolean;
  totalPages: number | null;
}

export interface PagedList<Item> {
  items: Item[];
  pagination: Pagination | null;
}

/** A genre, a scheduled anime or an episode link. */
export interface NamedLink {
  id: string;
  title: string;
}

/** "video": a direct file for the own player; "embed": a player page for a frame. */
export interface StreamSource {
  kind: 'video' | 'embed';
  url: string;
}
