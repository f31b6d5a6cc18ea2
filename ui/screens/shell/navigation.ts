import type { LucideIcon } from 'lucide-react';
import { BellDot, BookOpen, CalendarDays, Heart, History, Settings, Tv } from 'lucide-react';
import { PAGE_ROUTES, paramOf, prefixOf, type NavKey } from '../routes';

export interface NavItem {
  to: string;
  label: string;
  icon: LucideIcon;
  also: readonly string[];
}

/**
 * An item stands at the fixed-address page of its routes; the addresses of its other routes, up to
 * their parameter, are its further prefixes.
 */
function navItem(nav: NavKey, label: string, icon: LucideIcon): NavItem {
  const routes = PAGE_ROUTES.filter((route) => route.nav === nav);
  const own = routes.find((route) => paramOf(route) === null);
  if (!own) throw new Error(`no page at a fixed address for the navigation item "${nav}"`);
  const to = prefixOf(own);
  const also = [...new Set(routes.map(prefixOf))].filter((prefix) => prefix !== to);
  return { to, label, icon, also };
}

const HOME = navItem('anime', 'Anime', Tv);
const MANGA = navItem('manga', 'Komik', BookOpen);
const SCHEDULE = navItem('schedule', 'Jadwal rilis', CalendarDays);
const HISTORY = navItem('history', 'Riwayat', History);
const FAVORITES = navItem('favorites', 'Favorit', Heart);
/** In the side navigation; narrow windows reach it from the top bar, beside the settings. */
export const UPDATES_ITEM = navItem('updates', 'Pembaruan', BellDot);
export const SETTINGS_ITEM = navItem('settings', 'Pengaturan', Settings);

export const NAV_ITEMS: readonly NavItem[] = [HOME, MANGA, SCHEDULE, HISTORY, FAVORITES, UPDATES_ITEM, SETTINGS_ITEM];

const ITEM_OF: Record<NavKey, NavItem> = {
  anime: HOME,
  manga: MANGA,
  schedule: SCHEDULE,
  history: HISTORY,
  favorites: FAVORITES,
  updates: UPDATES_ITEM,
  settings: SETTINGS_ITEM,
};

export function navItemOf(nav: NavKey): NavItem {
  return ITEM_OF[nav];
}

/** Updates and settings are reached from the narrow top bar instead. */
export const BOTTOM_BAR_ITEMS: readonly NavItem[] = [HOME, MANGA, SCHEDULE, HISTORY, FAVORITES];
const BOTTOM_BAR_PATHS = BOTTOM_BAR_ITEMS.map((item) => item.to);

/** The bottom bar has no room for the long schedule label. */
export function bottomBarLabel(item: NavItem): string {
  return item === SCHEDULE ? 'Jadwal' : item.label;
}

export const FAVORITES_PATH = FAVORITES.to;

function matchesPrefix(path: string, prefix: string): boolean {
  return path === prefix || path.startsWith(`${prefix}/`);
}

/** The home item owns only "/" itself; every other prefix owns its whole subtree. */
export function isCurrentItem(item: NavItem, path: string): boolean {
  const ownMatch = item.to === '/' ? path === '/' : matchesPrefix(path, item.to);
  return ownMatch || item.also.some((prefix) => matchesPrefix(path, prefix));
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
