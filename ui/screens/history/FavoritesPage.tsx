import { BookOpen, Heart } from 'lucide-react';
import { Link } from 'react-router-dom';
import { useLibrary } from '../../library';
import { useAnimeReleaseCounts, useMangaReleaseCounts } from '../../library/release';
import { AnimeCard } from '../shell/components/AnimeCard';
import { EmptyState } from '../shell/components/EmptyState';
import { MangaCard } from '../shell/components/MangaCard';
import { KindTabs } from './KindTabs';
import { byNewCount, newBadge } from './libraryViews';
import { useKindTab } from './useKindTab';
import './history.css';

export function FavoritesPage() {
  const library = useLibrary();
  const [tab, setTab] = useKindTab();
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
        library.favorites.length === 0 ? (
          <EmptyState icon={Heart} title="Belum ada anime favorit" className="mt-24">
            Tekan "Tambah ke Favorit" di halaman anime untuk dapat kabar episode baru.{' '}
            <Link to="/" className="favorites-page__browse">
              Jelajahi anime
            </Link>
          </EmptyState>
        ) : (
          <div className="poster-grid mt-24">
            {byNewCount(library.favorites, (favorite) => favorite.animeId, animeCounts).map((favorite) => (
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
            ))}
          </div>
        )
      ) : library.mangaFavorites.length === 0 ? (
        <EmptyState icon={BookOpen} title="Belum ada komik favorit" className="mt-24">
          Tekan "Tambah ke Favorit" di halaman komik untuk dapat kabar chapter baru.{' '}
          <Link to="/manga" className="favorites-page__browse">
            Jelajahi komik
          </Link>
        </EmptyState>
      ) : (
        <div className="poster-grid mt-24">
          {byNewCount(library.mangaFavorites, (favorite) => favorite.mangaId, mangaCounts).map((favorite) => (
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
          ))}
        </div>
      )}
    </div>
  );
}
