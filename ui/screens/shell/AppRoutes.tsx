import { Navigate, Route, Routes, useLocation } from 'react-router-dom';
import { AnimeDetailPage } from '../anime/AnimeDetailPage';
import { FavoritesPage } from '../favorites/FavoritesPage';
import { HistoryPage } from '../history/HistoryPage';
import { HomePage } from '../home/HomePage';
import { MangaBrowsePage } from '../manga/MangaBrowsePage';
import { MangaDetailPage } from '../manga/MangaDetailPage';
import { MoviePage } from '../movie/MoviePage';
import { ReaderPage } from '../reader/ReaderPage';
import { GenrePage } from '../genre/GenrePage';
import { SchedulePage } from '../schedule/SchedulePage';
import { SettingsPage } from '../settings/SettingsPage';
import { WatchPage } from '../watch/WatchPage';
import { Shell, type ShellSlots } from './Shell';
import { REDIRECTS_TO_HOME } from './transition';

function ToHomeWithQuery() {
  const { search } = useLocation();
  return <Navigate to={{ pathname: '/', search }} replace />;
}

// No catch-all: an unknown address draws nothing, not even the shell.
export function AppRoutes({ slots }: { slots: ShellSlots }) {
  return (
    <Routes>
      <Route element={<Shell {...slots} />}>
        <Route index element={<HomePage />} />
        {REDIRECTS_TO_HOME.map((path) => (
          <Route key={path} path={path} element={<ToHomeWithQuery />} />
        ))}
        <Route path="anime/:animeId" element={<AnimeDetailPage />} />
        <Route path="watch/:episodeId" element={<WatchPage />} />
        <Route path="movie/:slug" element={<MoviePage />} />
        <Route path="genres/:genreId" element={<GenrePage />} />
        <Route path="manga" element={<MangaBrowsePage />} />
        <Route path="manga/:mangaId" element={<MangaDetailPage />} />
        <Route path="read/:chapterId" element={<ReaderPage />} />
        <Route path="schedule" element={<SchedulePage />} />
        <Route path="history" element={<HistoryPage />} />
        <Route path="favorites" element={<FavoritesPage />} />
        <Route path="settings" element={<SettingsPage />} />
      </Route>
    </Routes>
  );
}
