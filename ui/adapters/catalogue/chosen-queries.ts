import type { SitesServing } from '../../source';
import * as komiku from '../komiku';
import * as otakudesu from '../otakudesu';
import { bySiteOfId } from './site-of-id';

interface AnimeQueries {
  detail: typeof otakudesu.animeDetailQuery;
  episode: typeof otakudesu.episodeQuery;
}

interface MangaQueries {
  detail: typeof komiku.mangaDetailQuery;
  chapter: typeof komiku.mangaChapterQuery;
}

// Every site the list names as giving anime or manga has its queries here; the first sources' ids are bare.
const ANIME: Readonly<Record<SitesServing<'anime'>, AnimeQueries>> = {
  otakudesu: { detail: otakudesu.animeDetailQuery, episode: otakudesu.episodeQuery },
};
const BARE_ANIME = 'otakudesu';

const MANGA: Readonly<Record<SitesServing<'manga'>, MangaQueries>> = {
  komiku: { detail: komiku.mangaDetailQuery, chapter: komiku.mangaChapterQuery },
};
const BARE_MANGA = 'komiku';

/** Shared by every page showing an anime and by the release watcher; waits while the id is absent. */
export const animeDetailQuery = (id: string | null | undefined) => bySiteOfId(ANIME, BARE_ANIME, id ?? '').detail(id);

export const episodeQuery = (id: string) => bySiteOfId(ANIME, BARE_ANIME, id).episode(id);

/** Shared by the detail page and the release watcher; waits while the id is absent. */
export const mangaDetailQuery = (id: string | null | undefined) => bySiteOfId(MANGA, BARE_MANGA, id ?? '').detail(id);

export const mangaChapterQuery = (id: string) => bySiteOfId(MANGA, BARE_MANGA, id).chapter(id);
