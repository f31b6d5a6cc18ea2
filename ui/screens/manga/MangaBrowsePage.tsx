import { PageIntro } from '../../components/PageIntro';
import { SearchForm } from '../../components/SearchForm';
import { useSearchText } from '../../components/useSearchText';
import { MangaBrowseSection } from './MangaBrowseSection';
import { MangaSearchResults } from './MangaSearchResults';
import { ReadingList } from './ReadingList';
import './manga.css';

export function MangaBrowsePage() {
  const { searchText, search } = useSearchText();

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
