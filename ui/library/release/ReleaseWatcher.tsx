import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import { saveWatchlist } from '../../host';
import { mangaPath, pagePath } from '../../adapters/common';
import { sourceBase } from '../../source';
import { setNotifiedEpisodeCounts } from '../anime';
import { recordReleases } from '../feed';
import { setNotifiedChapterCounts } from '../manga';
import { IS_ANDROID } from '../platform';
import type { Library } from '../types';
import { useLibrary } from '../use-library';
import {
  announcementKey,
  announcementsOf,
  totalsOf,
  type Announcement,
  type ReleaseNotification,
} from './announcements';
import { foundUnits } from './found';
import { notificationsAllowed, notifyReleases } from './notify';
import { useAnimeReleaseCounts, useMangaReleaseCounts } from './use-release-counts';
import { watchListText } from './watch-list';

function notifications(anime: readonly Announcement[], manga: readonly Announcement[]): ReleaseNotification[] {
  return [
    ...anime.map((a) => ({ title: a.title, body: `${a.newCount} episode baru sudah rilis`, path: pagePath(a.id) })),
    ...manga.map((m) => ({
      title: m.title,
      body: `${m.newCount} chapter baru sudah rilis`,
      path: mangaPath(m.id),
    })),
  ];
}

/**
 * Raises each new total once; the totals are stored first, so a refused permission does not repeat it.
 * The updates feed records the episodes and chapters behind each new total.
 */
function useAnnouncements(
  library: Library,
  animeCounts: ReadonlyMap<string, number>,
  mangaCounts: ReadonlyMap<string, number>,
) {
  const anime = announcementsOf(library, 'anime', animeCounts);
  const manga = announcementsOf(library, 'manga', mangaCounts);
  const key = announcementKey(anime, manga);
  const previousKey = useRef('');
  const client = useQueryClient();
  useEffect(() => {
    if (key === previousKey.current) return;
    previousKey.current = key;
    if (key === '') return;
    recordReleases([...foundUnits(client, 'anime', anime), ...foundUnits(client, 'manga', manga)]);
    if (IS_ANDROID) return;
    if (anime.length > 0) setNotifiedEpisodeCounts(totalsOf(anime));
    if (manga.length > 0) setNotifiedChapterCounts(totalsOf(manga));
    void notifyReleases(notifications(anime, manga));
  });
}

// The mobile handover is best effort: its failures are not the user's concern.
const ignore = () => undefined;

/** Mobile host: hands the watch list over and asks for permission once there is something to watch. */
function useMobileHandover(library: Library) {
  const text = IS_ANDROID ? watchListText(library, sourceBase('otakudesu'), sourceBase('komiku')) : null;
  const hasFavorites = library.favorites.length > 0 || library.mangaFavorites.length > 0;
  const sentText = useRef<string | null>(null);
  const hadFavorites = useRef(false);
  useEffect(() => {
    if (text === null) return;
    if (text !== sentText.current) {
      sentText.current = text;
      saveWatchlist(text).catch(ignore);
    }
    if (hasFavorites !== hadFavorites.current) {
      hadFavorites.current = hasFavorites;
      if (hasFavorites) notificationsAllowed().catch(ignore);
    }
  });
}

/** Watches the favourites for the life of the window: polls on desktop, hands over on a mobile host. */
export function useReleaseWatcher(): void {
  const library = useLibrary();
  const animeCounts = useAnimeReleaseCounts(!IS_ANDROID);
  const mangaCounts = useMangaReleaseCounts(!IS_ANDROID);
  useAnnouncements(library, animeCounts, mangaCounts);
  useMobileHandover(library);
}

/** The shell mounts this once; it draws nothing. */
export function ReleaseWatcher() {
  useReleaseWatcher();
  return null;
}
