import type { LucideIcon } from 'lucide-react';
import { BookOpen, Heart } from 'lucide-react';
import type { ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { favoritesPath } from '../../adapters/common';
import { useLibrary } from '../../library';
import { useAnimeReleaseCounts, useMangaReleaseCounts } from '../../library/release';
import { AnimeCard } from '../../components/AnimeCard';
import { EmptyState } from '../../components/EmptyState';
import { MangaCard } from '../../components/MangaCard';
import { KindTabs } from '../../components/KindTabs';
import { useKindTab } from '../../components/useKindTab';
import { byNewCount, newBadge } from './favoriteViews';
import '../../components/library-page.css';
import './favorites.css';

export function FavoritesPage() {
  const library = useLibrary();
  const [tab, setTab] = useKindTab(favoritesPath);
  // Without polling: the release watcher keeps the same detail queries fresh.
  const animeCounts = useAnimeReleaseCounts();
  const mangaCounts = useMangaReleaseCounts();

  return (
    <div className="favorites-page">
      <div className="library-page__head">
        <h1 className="page-title">Favorit</h1>
      </div>
      <KindTabs tab={tab} onChange={setTab} badges={{ anime: animeCounts.size, komik: mangaCounts.size }} />
      {tab === 'anime' ? (
        <FavoriteGrid
          favorites={byNewCount(library.favorites, (favorite) => favorite.animeId, animeCounts)}
          empty={{ icon: Heart, title: 'Belum ada anime favorit', page: 'anime', unit: 'episode' }}
          browse={{ to: '/', label: 'Jelajahi anime' }}
          renderCard={(favorite) => (
            <AnimeCard
              key={favorite.animeId}
              anime={{
                id: favorite.animeId,
                title: favorite.title,
                posterUrl: favorite.posterUrl,
                latestEpisode: null,
                releaseDay: null,
                latestReleaseDate: null,
              }}
              badge={newBadge(favorite.animeId, animeCounts)}
            />
          )}
        />
      ) : (
        <FavoriteGrid
          favorites={byNewCount(library.mangaFavorites, (favorite) => favorite.mangaId, mangaCounts)}
          empty={{ icon: BookOpen, title: 'Belum ada komik favorit', page: 'komik', unit: 'chapter' }}
          browse={{ to: '/manga', label: 'Jelajahi komik' }}
          renderCard={(favorite) => (
            <MangaCard
              key={favorite.mangaId}
              manga={{
                id: favorite.mangaId,
                title: favorite.title,
                posterUrl: favorite.posterUrl,
                type: null,
                latestChapter: null,
                updated: null,
              }}
              badge={newBadge(favorite.mangaId, mangaCounts)}
            />
          )}
        />
      )}
    </div>
  );
}

interface FavoriteGridProps<T> {
  favorites: readonly T[];
  empty: { icon: LucideIcon; title: string; page: string; unit: string };
  browse: { to: string; label: string };
  renderCard: (favorite: T) => ReactNode;
}

function FavoriteGrid<T>({ favorites, empty, browse, renderCard }: FavoriteGridProps<T>) {
  if (favorites.length === 0) {
    return (
      <EmptyState icon={empty.icon} title={empty.title} className="mt-24">
        Tekan "Tambah ke Favorit" di halaman {empty.page} untuk dapat kabar {empty.unit} baru.{' '}
        <Link to={browse.to} className="favorites-page__browse">
          {browse.label}
        </Link>
      </EmptyState>
    );
  }
  return <div className="poster-grid mt-24">{favorites.map(renderCard)}</div>;
}
