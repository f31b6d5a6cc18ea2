import type { LucideIcon } from 'lucide-react';
import { BookOpen, EllipsisVertical, Heart, Library as ShelfIcon, SearchX } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { favoritesPath } from '../../adapters/common';
import { useLibrary } from '../../library';
import { favoritesOf, type Kind } from '../../library/kinds';
import { useAnimeReleaseCounts, useMangaReleaseCounts } from '../../library/release';
import { useShelves } from '../../library/shelves';
import { AnimeCard } from '../../components/AnimeCard';
import { EmptyState } from '../../components/EmptyState';
import { MangaCard } from '../../components/MangaCard';
import { KindTabs } from '../../components/KindTabs';
import { useKindTab } from '../../components/useKindTab';
import { arrangeTitles, type SortKey } from '../../components/title-list/arrange';
import { ANIME_WORDS, ListControls, MANGA_WORDS } from '../../components/title-list/ListControls';
import { useListView } from '../../components/title-list/listViews';
import { useKnownStatuses } from '../../components/title-list/useKnownStatuses';
import { chosenShelf, favoriteItems, newBadge, type FavoriteItem } from './favoriteViews';
import { ShelfManager } from './ShelfManager';
import { ShelfTabs } from './ShelfTabs';
import { TitleMenu } from './TitleMenu';
import '../../components/library-page.css';
import './favorites.css';

const SORTS: readonly SortKey[] = ['new', 'added', 'opened', 'title'];

const EMPTY = {
  anime: {
    icon: Heart,
    title: 'Belum ada anime favorit',
    page: 'anime',
    unit: 'episode',
    to: '/',
    label: 'Jelajahi anime',
  },
  manga: {
    icon: BookOpen,
    title: 'Belum ada komik favorit',
    page: 'komik',
    unit: 'chapter',
    to: '/manga',
    label: 'Jelajahi komik',
  },
} as const;

export function FavoritesPage() {
  const library = useLibrary();
  const { shelves } = useShelves();
  const [tab, setTab] = useKindTab(favoritesPath);
  const kind: Kind = tab === 'anime' ? 'anime' : 'manga';
  const [shelfId, setShelfId] = useState<string | null>(null);
  const [managing, setManaging] = useState(false);
  const [menuFor, setMenuFor] = useState<FavoriteItem | null>(null);
  const [search, setSearch] = useState('');
  const [view, setView] = useListView('favorites');
  // Without polling: the release watcher keeps the same detail queries fresh.
  const animeCounts = useAnimeReleaseCounts();
  const mangaCounts = useMangaReleaseCounts();
  const newCounts = kind === 'anime' ? animeCounts : mangaCounts;

  const favorites = favoritesOf(library, kind);
  const statuses = useKnownStatuses(
    kind,
    favorites.map((favorite) => favorite.id),
  );
  const opened = new Map(
    kind === 'anime'
      ? library.history.map((entry) => [entry.animeId, entry.watchedAt] as const)
      : library.reading.map((entry) => [entry.mangaId, entry.readAt] as const),
  );
  const shelf = chosenShelf(shelves, shelfId);
  const items = favoriteItems(favorites, shelf && shelf[kind], { opened, newCounts, statuses });
  const shown = arrangeTitles(items, view, search);

  return (
    <div className="favorites-page">
      <div className="library-page__head">
        <h1 className="page-title">Favorit</h1>
        <button type="button" className="btn btn-secondary btn-sm" onClick={() => setManaging(true)}>
          <ShelfIcon size={16} aria-hidden="true" />
          Kelola rak
        </button>
      </div>
      <KindTabs tab={tab} onChange={setTab} badges={{ anime: animeCounts.size, komik: mangaCounts.size }} />
      {favorites.length === 0 ? (
        <NoFavorites kind={kind} />
      ) : (
        <>
          <ShelfTabs shelves={shelves} chosen={shelf?.id ?? null} onChoose={setShelfId} />
          <ListControls
            view={view}
            onView={setView}
            search={search}
            onSearch={setSearch}
            words={kind === 'anime' ? ANIME_WORDS : MANGA_WORDS}
            sorts={SORTS}
          />
          {shown.length > 0 ? (
            <div className="poster-grid mt-24">
              {shown.map((item) => (
                <FavoriteTile key={item.id} item={item} onMenu={() => setMenuFor(item)}>
                  {kind === 'anime' ? (
                    <AnimeCard
                      anime={{ ...item, latestEpisode: null, releaseDay: null, latestReleaseDate: null }}
                      badge={newBadge(item.id, newCounts)}
                    />
                  ) : (
                    <MangaCard
                      manga={{ ...item, type: null, latestChapter: null, updated: null }}
                      badge={newBadge(item.id, newCounts)}
                    />
                  )}
                </FavoriteTile>
              ))}
            </div>
          ) : items.length === 0 && shelf ? (
            <EmptyState icon={ShelfIcon} title={`Rak ${shelf.name} masih kosong`} className="mt-24">
              Buka menu sebuah judul dan pilih "Pindahkan ke rak".
            </EmptyState>
          ) : (
            <EmptyState icon={SearchX} title="Tidak ada judul yang cocok" className="mt-24">
              Ubah kata pencarian atau saringannya.
            </EmptyState>
          )}
        </>
      )}
      {managing ? <ShelfManager onClose={() => setManaging(false)} /> : null}
      {menuFor ? (
        <TitleMenu kind={kind} id={menuFor.id} title={menuFor.title} onClose={() => setMenuFor(null)} />
      ) : null}
    </div>
  );
}

function FavoriteTile({ item, onMenu, children }: { item: FavoriteItem; onMenu: () => void; children: ReactNode }) {
  return (
    <div className="favorite-tile">
      {children}
      <button type="button" className="favorite-tile__menu" aria-label={`Menu ${item.title}`} onClick={onMenu}>
        <EllipsisVertical size={18} aria-hidden="true" />
      </button>
    </div>
  );
}

function NoFavorites({ kind }: { kind: Kind }) {
  const empty: { icon: LucideIcon; title: string; page: string; unit: string; to: string; label: string } = EMPTY[kind];
  return (
    <EmptyState icon={empty.icon} title={empty.title} className="mt-24">
      Tekan "Tambah ke Favorit" di halaman {empty.page} untuk dapat kabar {empty.unit} baru.{' '}
      <Link to={empty.to} className="favorites-page__browse">
        {empty.label}
      </Link>
    </EmptyState>
  );
}
