export interface MangaSummary {
  id: string;
  title: string;
  posterUrl: string | null;
  type: string | null;
  latestChapter: string | null;
  updated: string | null;
}

export interface ChapterEntry {
  id: string;
  title: string;
  date: string | null;
}

export interface MangaDetail {
  id: string;
  title: string;
  altTitle: string | null;
  posterUrl: string | null;
  type: string | null;
  author: string | null;
  status: string | null;
  readingDirection: string | null;
  genres: string[];
  synopsis: string | null;
  /** Newest first, as the site lists them. */
  chapters: ChapterEntry[];
}

export interface ChapterPages {
  id: string;
  title: string;
  mangaId: string | null;
  images: string[];
  /** Per image, the address the site itself falls back to when the first one fails; null for none. */
  imageFallbacks: (string | null)[];
}
