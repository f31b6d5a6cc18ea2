import { useSearchParams } from 'react-router-dom';
import { PageIntro } from '../../components/PageIntro';
import { SearchForm } from '../../components/SearchForm';
import { BrowseSection } from './BrowseSection';
import { ContinueWatching } from './ContinueWatching';
import { Ranking } from './Ranking';
import { SearchResults } from './SearchResults';
import './home.css';

export function HomePage() {
  const [params, setParams] = useSearchParams();
  const searchText = (params.get('q') ?? '').trim();
  // Every change of the search text is a history entry of its own, so going back returns to it.
  const search = (text: string) => setParams(text ? { q: text } : {});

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
