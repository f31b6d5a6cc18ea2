import { useSearchParams } from 'react-router-dom';
import { PageIntro } from '../../components/PageIntro';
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
      <PageIntro title="Komik" lead="Manga, manhwa, dan manhua bahasa Indonesia dari Komiku.">
        <SearchForm
          query={searchText}
          onSearch={search}
          label="Cari judul komik"
          placeholder="Cari komik, mis. One Piece"
        />
      </PageIntro>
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
