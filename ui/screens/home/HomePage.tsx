import { PageIntro } from '../../components/PageIntro';
import { SearchForm } from '../../components/SearchForm';
import { useSearchText } from '../../components/useSearchText';
import { BrowseSection } from './BrowseSection';
import { ContinueWatching } from './ContinueWatching';
import { Ranking } from './Ranking';
import { SearchResults } from './SearchResults';
import './home.css';

export function HomePage() {
  const { searchText, search } = useSearchText();

  return (
    <div className="home-page">
      <PageIntro title="Anime" lead="Anime subtitle Indonesia dari Otakudesu, movie dari Oploverz.">
        <SearchForm
          query={searchText}
          onSearch={search}
          label="Cari judul anime"
          placeholder="Cari anime, mis. One Piece"
        />
      </PageIntro>
      {searchText ? (
        <SearchResults text={searchText} onClose={() => search('')} />
      ) : (
        <>
          <ContinueWatching />
          <Ranking />
          <BrowseSection />
        </>
      )}
    </div>
  );
}
