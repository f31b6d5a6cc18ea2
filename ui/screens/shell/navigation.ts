import type { LucideIcon } from 'lucide-react';
import { BookOpen, CalendarDays, Heart, History, Settings, Tv } from 'lucide-react';

export interface NavItem {
  to: string;
  label: string;
  icon: LucideIcon;
  also?: readonly string[];
}

const HOME: NavItem = { to: '/', label: 'Anime', icon: Tv, also: ['/anime', '/watch', '/movie', '/genres'] };
const MANGA: NavItem = { to: '/manga', label: 'Komik', icon: BookOpen, also: ['/read'] };
const SCHEDULE: NavItem = { to: '/schedule', label: 'Jadwal rilis', icon: CalendarDays };
const HISTORY: NavItem = { to: '/history', label: 'Riwayat', icon: History };
const FAVORITES: NavItem = { to: '/favorites', label: 'Favorit', icon: Heart };
export const SETTINGS_ITEM: NavItem = { to: '/settings', label: 'Pengaturan', icon: Settings };

export const NAV_ITEMS: readonly NavItem[] = [HOME, MANGA, SCHEDULE, HISTORY, FAVORITES, SETTINGS_ITEM];

/** Settings is reached from the narrow top bar instead. */
export const BOTTOM_BAR_ITEMS: readonly NavItem[] = [HOME, MANGA, SCHEDULE, HISTORY, FAVORITES];
const BOTTOM_BAR_PATHS = BOTTOM_BAR_ITEMS.map((item) => item.to);

/** The bottom bar has no room for the long schedule label. */
export function bottomBarLabel(item: NavItem): string {
  return item.to === '/schedule' ? 'Jadwal' : item.label;
}

export const FAVORITES_PATH = FAVORITES.to;

function matchesPrefix(path: string, prefix: string): boolean {
  return path === prefix || path.startsWith(`${prefix}/`);
}

/** The home item owns only "/" itself; every other prefix owns its whole subtree. */
export function isCurrentItem(item: NavItem, path: string): boolean {
  const ownMatch = item.to === '/' ? path === '/' : matchesPrefix(path, item.to);
  return ownMatch || (item.also ?? []).some((prefix) => matchesPrefix(path, prefix));
}

/** Index of the first current bottom-bar item, or -1. */
export function currentBottomIndex(path: string): number {
  return BOTTOM_BAR_ITEMS.findIndex((item) => isCurrentItem(item, path));
}

export function isNavigationPath(path: string): boolean {
  return NAV_ITEMS.some((item) => item.to === path);
}

export function isBottomBarPath(path: string): boolean {
  return BOTTOM_BAR_PATHS.includes(path);
}

/** The neighbour a swipe opens: "next" is the item to the right, "previous" to the left. */
export function bottomBarNeighbour(path: string, direction: 'next' | 'previous'): string | null {
  const index = BOTTOM_BAR_PATHS.indexOf(path);
  if (index < 0) return null;
  return BOTTOM_BAR_PATHS[index + (direction === 'next' ? 1 : -1)] ?? null;
}
