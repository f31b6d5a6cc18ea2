import type { QueryClient } from '@tanstack/react-query';
import { animeDetailQuery, mangaDetailQuery, type AnimeDetail, type MangaDetail } from '../../adapters/catalogue';
import { newUnits, type FoundUnit } from '../feed';
import type { Kind } from '../kinds';
import type { Announcement } from './announcements';

interface Unit {
  id: string;
  title: string;
}

/** The episode (chapter) list the counts were taken from, newest first; empty when it is gone. */
function unitsOf(client: QueryClient, kind: Kind, id: string): readonly Unit[] {
  if (kind === 'anime') return client.getQueryData<AnimeDetail>(animeDetailQuery(id).queryKey)?.episodes ?? [];
  return client.getQueryData<MangaDetail>(mangaDetailQuery(id).queryKey)?.chapters ?? [];
}

/** The new episodes and chapters behind announced counts, for the updates feed. */
export function foundUnits(client: QueryClient, kind: Kind, announcements: readonly Announcement[]): FoundUnit[] {
  return announcements.flatMap(({ id, title, newCount }) =>
    newUnits(unitsOf(client, kind, id), newCount).map((unit) => ({
      kind,
      titleId: id,
      title,
      unitId: unit.id,
      unitTitle: unit.title,
    })),
  );
}
