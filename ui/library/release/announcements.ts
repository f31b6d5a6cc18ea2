import { favoritesOf, type Kind } from '../kinds';
import type { Library } from '../types';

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

/** Favourites of the kind whose current total has not been announced yet, in library order. */
export function announcementsOf(library: Library, kind: Kind, newCounts: ReadonlyMap<string, number>): Announcement[] {
  const announcements: Announcement[] = [];
  for (const { id, title, seen, notified } of favoritesOf(library, kind)) {
    const newCount = newCounts.get(id);
    if (newCount === undefined || seen === null) continue;
    const total = seen + newCount;
    if (total > (notified ?? 0)) announcements.push({ id, title, newCount, total });
  }
  return announcements;
}

export function announcementKey(anime: readonly Announcement[], manga: readonly Announcement[]): string {
  return [...anime.map((a) => `${a.id}:${a.total}`), ...manga.map((m) => `manga:${m.id}:${m.total}`)].join(',');
}

export function totalsOf(announcements: readonly Announcement[]): ReadonlyMap<string, number> {
  return new Map(announcements.map((a) => [a.id, a.total]));
}
