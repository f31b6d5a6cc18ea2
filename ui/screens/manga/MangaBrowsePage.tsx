import { useSearchParams } from 'react-router-dom';
import { SearchForm } from '../../components/SearchForm';
import { MangaBrowseSection } from './MangaBrowseSection';
import { MangaSearchResults } from './MangaSearchResults';
import { ReadingList } from './ReadingList';
import './manga.css';

export function MangaBrowsePage() {
  const [params, setParams] = useSearchParams();
  const searchText = (params.get('q') ?? '').trim();
  const search = (text: string) => setParams(text ? { q: text } : {});

  return (
    <div className="manga-page">
      <header>
        <h1 className="page-title">Komik</h1>
        <p className="manga-page__lead">Manga, manhwa, dan manhua bahasa Indonesia dari Komiku.</p>
        <SearchForm
          query={searchText}
          onSearch={search}
          label="Cari judul komik"
          placeholder="Cari komik, mis. One Piece"
        />
      </header>
      {searchText ? (
        <MangaSearchResults text={searchText} onClose={() => search('')} />
      ) : (
        <>
          <ReadingList />
          <MangaBrowseSection />
        </>
      )}
    </div>
  );
}
