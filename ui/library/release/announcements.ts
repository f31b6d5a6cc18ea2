import type { AnimeFavorite, MangaFavorite } from '../types';

export interface Announcement {
  id: string;
  title: string;
  newCount: number;
  total: number;
}

/** The notification record handed to the host's `show_notification`, fields in this order. */
export interface ReleaseNotification {
  title: string;
  body: string;
  path: string;
}

interface Announceable {
  id: string;
  title: string;
  seen: number | null;
  notified: number | null;
}

function announce(favorites: readonly Announceable[], newCounts: ReadonlyMap<string, number>): Announcement[] {
  const announcements: Announcement[] = [];
  for (const { id, title, seen, notified } of favorites) {
    const newCount = newCounts.get(id);
    if (newCount === undefined || seen === null) continue;
    const total = seen + newCount;
    if (total > (notified ?? 0)) announcements.push({ id, title, newCount, total });
  }
  return announcements;
}

/** Favourites whose current total has not been announced yet, in library order. */
export function animeAnnouncements(favorites: readonly AnimeFavorite[], newCounts: ReadonlyMap<string, number>) {
  return announce(
    favorites.map((f) => ({
      id: f.animeId,
      title: f.title,
      seen: f.seenEpisodeCount,
      notified: f.notifiedEpisodeCount,
    })),
    newCounts,
  );
}

export function mangaAnnouncements(favorites: readonly MangaFavorite[], newCounts: ReadonlyMap<string, number>) {
  return announce(
    favorites.map((f) => ({
      id: f.mangaId,
      title: f.title,
      seen: f.seenChapterCount,
      notified: f.notifiedChapterCount,
    })),
    newCounts,
  );
}

export function announcementKey(anime: readonly Announcement[], manga: readonly Announcement[]): string {
  return [...anime.map((a) => `${a.id}:${a.total}`), ...manga.map((m) => `manga:${m.id}:${m.total}`)].join(',');
}

export function totalsOf(announcements: readonly Announcement[]): ReadonlyMap<string, number> {
  return new Map(announcements.map((a) => [a.id, a.total]));
}
